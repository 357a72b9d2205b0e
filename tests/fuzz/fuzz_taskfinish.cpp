// Task completions during the canned duel, played as its first player: every input line "OPID OK TEXT"
// completes the task OPID (any whole number) with success when OK is a number other than 0, and the
// result TEXT (the rest of the line, less one separating blank; absent when the line ends after OK).
// A frame follows each completion.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tests/fuzz/harness/FuzzGame.h"
#include "tests/fuzz/harness/FuzzScript.h"

namespace {

void complete(zarvoro_fuzz::FuzzGame& game, std::string_view line) {
    std::string_view rest = line;
    int64_t opid = zarvoro_fuzz::takeInt(rest).value_or(0);
    bool ok = zarvoro_fuzz::takeInt(rest).value_or(0) != 0;
    std::optional<std::string> text;
    if (!rest.empty()) text = std::string(rest.front() == ' ' ? rest.substr(1) : rest);
    game.main().onAppTaskFinish(opid, ok, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zarvoro_fuzz::FuzzGame game;
    game.startDuel();
    game.play({reinterpret_cast<const char*>(data), size},
              [&](std::string_view line) { complete(game, line); });
    return 0;
}
