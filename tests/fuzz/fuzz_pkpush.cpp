// Duel push texts: the canned duel is started as its first player and its match finished; every input
// line is then a successful completion of every operation id handed out so far (the push registration
// among them), a frame after each line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fuzz/harness/FuzzGame.h"

namespace {

constexpr size_t kIdsPerPush = 32;

void push(zarvoro_fuzz::FuzzGame& game, std::string_view line) {
    std::string text(line);
    for (int64_t opid : game.handedOutIds(kIdsPerPush)) game.main().onAppTaskFinish(opid, true, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zarvoro_fuzz::FuzzGame game;
    game.startDuel();
    game.finishMatch();
    game.play({reinterpret_cast<const char*>(data), size}, [&](std::string_view line) { push(game, line); });
    return 0;
}
