// Host messages: every input line is one OnData text (start messages with any level description,
// refresh, match finished, game end, exit, unknown operations, broken JSON), a frame after each.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/harness/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zarvoro_fuzz::FuzzGame game;
    game.play({reinterpret_cast<const char*>(data), size}, [&](std::string_view line) { game.onData(line); });
    return 0;
}
