#pragma once
// The check of a board at rest that the soak, the game fuzz targets and the restart tests share: every
// playable cell without stone holds exactly one candy of its own, which knows its cell, and the screen
// shows that candy there; no other cell holds one, and the screen shows none there. On the game screen
// "shows" is what the candy facade's widget of the cell shows; on the headless screen, its candy record.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"

namespace zarvoroot::boardcheck {

// The type and kind of the candy the screen shows at a cell, or nothing.
using ShownCandy = std::function<std::optional<std::pair<int64_t, int64_t>>(int64_t row, int64_t column)>;

ShownCandy shownOn(GameRenderController& screen);
ShownCandy shownOn(const HeadlessScreen& screen);

struct Fault {
    // Every fault of the board, one line each naming its cell; empty for a sound board.
    std::string what;
    // Every fault may be the level's own doing: an empty cell under a cell that takes no candy may be out
    // of every fall's reach, and a turntable turns such a cell into the other cells of its block.
    bool doubtful = false;
    explicit operator bool() const { return !what.empty(); }
};

// What is checked: the whole board against its level, or, for a game whose level may be anything (the
// fuzz targets'), only that the screen shows what the logic holds, a candy in one cell that it knows, and
// nothing where the logic holds nothing.
enum class Scope { Level, Screen };

Fault check(const LogicController& logic, const ShownCandy& shown, Scope scope = Scope::Level);

// True when the board is at rest: the game takes swipes, no move runs, nothing is queued, no flight is
// in the air and the screen has nothing left to end.
bool still(const LogicController& logic, bool screenBusy);

}  // namespace zarvoroot::boardcheck
