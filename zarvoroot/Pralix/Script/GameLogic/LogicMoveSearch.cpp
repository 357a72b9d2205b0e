/*
 * Searches the board for a swap that makes something explode and, when asked for a reshuffle,
 * redraws the plain candies and falls back on a colour bomb. A search fills the move table from
 * the stores, lets its quick look turn swaps down, and gives the rest to the controller's full
 * test. The reshuffle changes the stores first and searches again afterwards, so its answer rests
 * on the new colours. What the screen still has to show is kept as a count of colour changes and
 * one bomb cell, which the later reports clear. The forecasts judge the same cells by the same
 * tests as the reshuffle, but change nothing on the board.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicMoveSearch.h"

#include <utility>
#include <vector>

#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicReshuffleSearch.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {
namespace gc = GameConstants;
}

bool LogicMoveSearch::isRoped(int64_t r, int64_t c) const {
    return controller_.logicBarr.isHadBarrier(r, c, gc::BarrierType::ROPE);
}

std::optional<LogicMoveSearch::Move> LogicMoveSearch::findMove() const {
    LogicController& ctl = controller_;
    LogicMoveTest& test = moveTest_;
    // The table holds pointers into the candy store, so each search fills it afresh; pointers from
    // an earlier search may be stale after a reshuffle or a drop.
    test.read(ctl);
    for (int64_t r = 1; r <= ctl.row; ++r)
        for (int64_t c = 1; c <= ctl.column; ++c) {
            if (test.isRoped(r, c)) continue;
            if (test.isRoped(r, c - 1) && test.isRoped(r, c + 1) && test.isRoped(r - 1, c) &&
                test.isRoped(r + 1, c))
                continue;
            const int64_t neighbours[4][2] = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}};
            for (const auto& [nr, nc] : neighbours) {
                // For a cell on the edge some neighbours lie off the board; the quick look refuses
                // those before the full test is asked.
                if (quickLook_ && !test.couldMove(r, c, nr, nc)) continue;
                auto here = makePos(r, c);
                auto next = makePos(nr, nc);
                if (ctl.checkCandyBomb(here, next).first) return Move{here, next};
                // The trial swapped the two cells' records there and back: new records.
                test.reread(r, c);
                test.reread(nr, nc);
            }
        }
    return std::nullopt;
}

void LogicMoveSearch::refreshCandy() {
    LogicController& ctl = controller_;
    // Only colour changes still to be shown refuse a new reshuffle; a colour bomb still to be
    // shown does not.
    if (isReshuffleShowing()) {
        GAME_LOG("refreshCandy: the last reshuffle is still being shown");
        checkRefused_ = true;
        return;
    }
    int64_t recoloured = 0;
    for (int64_t r = 1; r <= ctl.row; ++r)
        for (int64_t c = 1; c <= ctl.column; ++c) {
            if (!isRedrawn(r, c)) continue;
            auto candy = ctl.logicCandy._getCandy(r, c);
            int64_t oldType = candy->type;
            int64_t newType = ctl.drawInitColour(r, c);
            ctl.gameViewShowNewCandy(r, c, oldType, newType);
            ctl.logicCandy.changeCandyType(r, c, newType, gc::SpecCandyType::NORMAL);
            ++recoloured;
        }
    // Cleared before the search, so a bomb cell from an earlier reshuffle cannot linger when this
    // one finds a move. It also stays empty when no candy can be turned.
    bombShowing_.reset();
    if (!getCanMove()) bombShowing_ = forceGenRayCandy(true);
    // The screen's report of the first new colour releases input; without one nothing would.
    if (recoloured > 0) ctl.playAni = true;
    flipsShowing_ = recoloured;
    ctl.gameViewShowBannerOp(gc::BannerType::CANDY_REFRESH);
    ctl.toApp.playRearrangeVoice();
}

bool LogicMoveSearch::isRedrawn(int64_t r, int64_t c) const {
    auto candy = controller_.logicCandy._getCandy(r, c);
    return candy && candy->isValid() && candy->subtype == gc::SpecCandyType::NORMAL &&
           candy->type < gc::candytype::CANDY_TYPE_7 && !isRoped(r, c);
}

bool LogicMoveSearch::couldMoveWithNewColours(bool again) const {
    const LogicController& ctl = controller_;
    std::vector<LogicReshuffleSearch::Cell> cells;
    for (int64_t r = 1; r <= ctl.row; ++r)
        for (int64_t c = 1; c <= ctl.column; ++c) {
            // An entry is added even for a cell without a candy, which keeps the list aligned with
            // the board: with 9 columns, row 2 column 3 is entry (2 - 1) * 9 + (3 - 1) = 11.
            LogicReshuffleSearch::Cell& cell = cells.emplace_back();
            auto candy = ctl.logicCandy._getCandy(r, c);
            if (!candy) continue;
            cell.stored = true;
            cell.redrawn = isRedrawn(r, c);
            // Wider than the redrawn cells: a special candy or a collect item keeps its colour in
            // a reshuffle, yet can still be swapped.
            cell.swappable = candy->isValid() && !isRoped(r, c) && !ctl.isGridInvalid(r, c);
            cell.type = candy->type;
            cell.subtype = candy->subtype;
        }
    LogicReshuffleSearch search(ctl.row, ctl.column, ctl.candyNumber, std::move(cells));
    if (auto bomb = colourBombCell()) search.setColourBombCell(bomb->row, bomb->column);
    const bool could = again ? search.couldLineUpInSomeReshuffles() : search.couldLineUp();
    if (search.gaveUp()) WARNING("LogicMoveSearch: no move found for new colours within the search's steps");
    return could;
}

std::optional<BoardPos> LogicMoveSearch::colourBombCell() const {
    const LogicController& ctl = controller_;
    for (int64_t r = 1; r <= ctl.row; ++r)
        for (int64_t c = 1; c <= ctl.column; ++c)
            if (ctl.isSwapCandy(r, c, r, c + 1)) return BoardPos(r, c);
    return std::nullopt;
}

bool LogicMoveSearch::forcedBombWouldMove() const {
    const LogicController& ctl = controller_;
    const std::optional<BoardPos> bomb = colourBombCell();
    if (!bomb) return false;
    const int64_t r = bomb->row, c = bomb->column;
    // A colour bomb swapped with any candy but a plain collect item explodes.
    const int64_t neighbours[4][2] = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}};
    for (const auto& [nr, nc] : neighbours) {
        auto other = ctl.logicCandy._getCandy(nr, nc);
        if (!other || !other->isValid() || isRoped(nr, nc) || ctl.isGridInvalid(nr, nc)) continue;
        // Both conditions must hold to pass over the neighbour; a collect item with a special
        // subtype still counts as a move.
        if (other->subtype == gc::SpecCandyType::NORMAL && gc::candytype::isCollectItem(other->type))
            continue;
        return true;
    }
    return false;
}

bool LogicMoveSearch::reshuffleCouldGiveAMove(bool again) const {
    return couldMoveWithNewColours(again) || forcedBombWouldMove();
}

bool LogicMoveSearch::reshuffleBombShown(const BoardPosPtr& pos) {
    if (!pos || !bombShowing_ || !(*pos == *bombShowing_)) return false;
    // Cleared even while colours are outstanding, so the last colour can finish the reshuffle.
    // With 2 colours left, the bomb's report gives false, the next colour's false, and the last
    // one's true.
    bombShowing_.reset();
    return flipsShowing_ == 0;
}

std::optional<BoardPos> LogicMoveSearch::forceGenRayCandy(bool showGenRay) {
    LogicController& ctl = controller_;
    const std::optional<BoardPos> cell = colourBombCell();
    if (!cell) return std::nullopt;
    ctl.logicCandy.changeCandyType(cell->row, cell->column, gc::candytype::CANDY_TYPE_UNDEFINE,
                                   gc::SpecCandyType::RAY);
    if (showGenRay)
        ctl.genSpecCandy(makePos(cell->row, cell->column), gc::candytype::CANDY_TYPE_UNDEFINE,
                         gc::SpecCandyType::RAY, true, true);
    return cell;
}

}  // namespace zarvoroot
