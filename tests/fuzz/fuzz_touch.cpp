// Touches during play: the canned duel is started as its first player and its match finished; every
// input line is then one touch report (see FuzzTouch.h), a frame after each.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/harness/FuzzGame.h"
#include "tests/fuzz/harness/FuzzTouch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zarvoro_fuzz::FuzzGame game;
    game.startDuel();
    game.finishMatch();
    game.play({reinterpret_cast<const char*>(data), size},
              [&](std::string_view line) { game.world().injectTouch(zarvoro_fuzz::touchReport(line)); });
    return 0;
}
