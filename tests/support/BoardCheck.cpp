/*
 * Compares the candies the logic holds with those a screen shows, cell by cell, and tells whether
 * a game is at rest. shownOn hides the kind of screen behind one function type, so check walks the
 * board the same way for both. Faults are gathered over the whole walk, and the two helpers decide
 * which empty cells the level itself may explain. Logic and screen can be expected to agree only
 * at rest, so still should hold before check is called.
 */
#include "BoardCheck.h"

#include <algorithm>
#include <set>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot::boardcheck {

namespace gc = GameConstants;

ShownCandy shownOn(GameRenderController& screen) {
    // The function keeps a reference, so the screen must outlive it. A candy object that is not
    // shown counts as no candy.
    return [&screen](int64_t r, int64_t c) -> std::optional<std::pair<int64_t, int64_t>> {
        auto shown = screen.candies().getCandy(r, c);
        if (!shown || !shown->isShown()) return std::nullopt;
        return std::pair{shown->candytype, shown->specType};
    };
}

ShownCandy shownOn(const HeadlessScreen& screen) {
    return [&screen](int64_t r, int64_t c) -> std::optional<std::pair<int64_t, int64_t>> {
        const auto* shown = screen.candyAt(r, c);
        if (!shown) return std::nullopt;
        return std::pair{shown->type, shown->subtype};
    };
}

namespace {

// Candies do not fall past a hole, a stone or a roped candy: a cell below one may be one that no fall
// reaches.
bool belowABlock(const LogicController& logic, int64_t r, int64_t c) {
    // Looks only at the rows above r, so for row 1 the loop does not run and the answer is false.
    for (int64_t above = 1; above < r; ++above)
        if (!logic.logicBoard.isGridValid(above, c) || logic.logicBarr.isDropInvalid(above, c)) return true;
    return false;
}

// An empty cell may be out of every fall's reach, or may have been brought there by a turntable that
// turned such a cell into it: after a turn that matches nothing no fall follows.
bool mayBeOutOfReach(const LogicController& logic, int64_t r, int64_t c) {
    if (belowABlock(logic, r, c)) return true;
    for (const auto& table : *logic.logicTurntable.getList()) {
        if (!table) continue;
        const PosList cells = LogicTurntable::blockCells(*table);
        const auto in = [&](const BoardPosPtr& p) { return p->row == r && p->column == c; };
        const auto fed = [&](const BoardPosPtr& p) { return belowABlock(logic, p->row, p->column); };
        // Both must hold for the same table: the cell is in its block, and some cell of that block
        // lies below something that stops falls.
        if (std::any_of(cells.begin(), cells.end(), in) && std::any_of(cells.begin(), cells.end(), fed))
            return true;
    }
    return false;
}

}  // namespace

Fault check(const LogicController& logic, const ShownCandy& shown, Scope scope) {
    const bool level = scope == Scope::Level;
    Fault out;
    bool certain = false;
    // One fault without doubt settles the whole report: two doubtful empty cells and one wrong
    // candy on the screen give doubtful as false.
    auto fault = [&](const std::string& what, bool doubtful = false) {
        out.what += (out.what.empty() ? "" : "\n") + what;
        certain = certain || !doubtful;
    };
    // Holds addresses, so equal candies in two cells are fine, but one object in two cells is a
    // fault.
    std::set<const void*> seen;
    for (int64_t r = 1; r <= logic.row; ++r)
        for (int64_t c = 1; c <= logic.column; ++c) {
            const std::string at = " at row " + std::to_string(r) + " column " + std::to_string(c);
            const bool playable = logic.logicBoard.isGridValid(r, c) &&
                                  !logic.logicBarr.isHadBarrier(r, c, gc::BarrierType::STONE);
            auto candy = logic.logicCandy._getCandy(r, c);
            // A stored candy that is not valid counts as an empty cell.
            const bool has = candy && candy->isValid();
            if (level && playable && !has)
                fault("a playable cell holds no candy" + at, mayBeOutOfReach(logic, r, c));
            if (level && !playable && has) fault("a cell that takes no candy holds one" + at);
            // The checks further down read the candy, so an empty cell is only compared with the
            // screen and then left.
            if (!has) {
                if (shown(r, c)) fault("the screen shows a candy where there is none" + at);
                continue;
            }
            if (!seen.insert(candy.get()).second) fault("one candy stands in two cells" + at);
            if (candy->row != r || candy->column != c) fault("a candy stands where it does not know" + at);
            const auto onScreen = shown(r, c);
            if (!onScreen)
                fault("the screen shows no candy" + at);
            else if (onScreen->first != candy->type || onScreen->second != candy->subtype)
                fault("the screen shows another candy" + at);
        }
    out.doubtful = !out.what.empty() && !certain;
    return out;
}

bool still(const LogicController& logic, bool screenBusy) {
    return logic.gameState == gameState::GAME_STATE_RUNNING && !logic.isMoveRunning() &&
           logic.opInfos().empty() && logic.logicCollectOp.isAllEmpty() && !screenBusy;
}

}  // namespace zarvoroot::boardcheck
