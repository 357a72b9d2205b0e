#include "zarvoroot/Pralix/Script/GameLogic/LogicMoveSearch.h"

#include <algorithm>
#include <initializer_list>

#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/common/script/base/utils.h"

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
    test.read(ctl);
    for (int64_t r = 1; r <= ctl.row; ++r)
        for (int64_t c = 1; c <= ctl.column; ++c) {
            if (test.isRoped(r, c)) continue;
            if (test.isRoped(r, c - 1) && test.isRoped(r, c + 1) && test.isRoped(r - 1, c) &&
                test.isRoped(r + 1, c))
                continue;
            const int64_t neighbours[4][2] = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}};
            for (const auto& [nr, nc] : neighbours) {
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
    if (isReshuffleShowing()) {
        GAME_LOG("refreshCandy: the last reshuffle is still being shown");
        return;
    }
    int64_t recoloured = 0;
    for (int64_t r = 1; r <= ctl.row; ++r)
        for (int64_t c = 1; c <= ctl.column; ++c) {
            auto candy = ctl.logicCandy._getCandy(r, c);
            if (!candy || !candy->isValid() || candy->subtype != gc::SpecCandyType::NORMAL ||
                candy->type >= gc::candytype::CANDY_TYPE_7 || isRoped(r, c))
                continue;
            int64_t oldType = candy->type;
            int64_t newType = ctl.drawInitColour(r, c);
            ctl.gameViewShowNewCandy(r, c, oldType, newType);
            ctl.logicCandy.changeCandyType(r, c, newType, gc::SpecCandyType::NORMAL);
            ++recoloured;
        }
    bombShowing_.reset();
    if (!getCanMove()) bombShowing_ = forceGenRayCandy(true);
    // The screen's report of the first new colour releases input; without one nothing would.
    if (recoloured > 0) ctl.playAni = true;
    flipsShowing_ = recoloured;
    ctl.gameViewShowBannerOp(gc::BannerType::CANDY_REFRESH);
    ctl.toApp.playRearrangeVoice();
}

bool LogicMoveSearch::couldMoveWithNewColours() const {
    const LogicController& ctl = controller_;
    // The colour a cell lends to a line: none, any colour the reshuffle draws, or its own.
    constexpr int64_t kNone = -1, kAny = 0;
    auto colour = [&](int64_t r, int64_t c) {
        if (r < 1 || r > ctl.row || c < 1 || c > ctl.column) return kNone;
        auto candy = ctl.logicCandy._getCandy(r, c);
        if (!candy || !candy->isValid() || candy->type == gc::candytype::CANDY_TYPE_UNDEFINE ||
            candy->type >= gc::candytype::CANDY_TYPE_7)
            return kNone;
        return candy->subtype == gc::SpecCandyType::NORMAL && !isRoped(r, c) ? kAny : candy->type;
    };
    auto swappable = [&](int64_t r, int64_t c) {
        auto candy = ctl.logicCandy._getCandy(r, c);
        return candy && candy->isValid() && !isRoped(r, c) && !ctl.isGridInvalid(r, c);
    };
    // One colour that every cell of the list can have.
    auto shareable = [&](std::initializer_list<int64_t> colours) {
        int64_t fixed = kAny;
        for (int64_t c : colours) {
            if (c == kNone || (c != kAny && fixed != kAny && c != fixed)) return false;
            if (c != kAny) fixed = c;
        }
        const bool anyLeft = std::find(colours.begin(), colours.end(), kAny) != colours.end();
        return !anyLeft || (fixed == kAny ? ctl.candyNumber >= 1 : fixed <= ctl.candyNumber);
    };
    const int64_t steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int64_t r = 1; r <= ctl.row; ++r)
        for (int64_t c = 1; c <= ctl.column; ++c) {
            if (!swappable(r, c)) continue;
            const int64_t mine = colour(r, c);
            for (const auto& [dr, dc] : steps) {
                // This cell's candy goes to its neighbour; the line runs through the neighbour and away
                // from this cell, across the swap or straight on.
                const int64_t nr = r + dr, nc = c + dc;
                if (nr < 1 || nr > ctl.row || nc < 1 || nc > ctl.column || !swappable(nr, nc)) continue;
                const int64_t across[2] = {dc, dr};
                const bool lined =
                    shareable({mine, colour(nr + dr, nc + dc), colour(nr + 2 * dr, nc + 2 * dc)}) ||
                    shareable({mine, colour(nr + across[0], nc + across[1]),
                               colour(nr + 2 * across[0], nc + 2 * across[1])}) ||
                    shareable({mine, colour(nr - across[0], nc - across[1]),
                               colour(nr - 2 * across[0], nc - 2 * across[1])}) ||
                    shareable({mine, colour(nr + across[0], nc + across[1]),
                               colour(nr - across[0], nc - across[1])});
                if (lined) return true;
            }
        }
    return false;
}

bool LogicMoveSearch::reshuffleBombShown(const BoardPosPtr& pos) {
    if (!pos || !bombShowing_ || !(*pos == *bombShowing_)) return false;
    bombShowing_.reset();
    return flipsShowing_ == 0;
}

std::optional<BoardPos> LogicMoveSearch::forceGenRayCandy(bool showGenRay) {
    LogicController& ctl = controller_;
    for (int64_t r = 1; r <= ctl.row; ++r)
        for (int64_t c = 1; c <= ctl.column; ++c) {
            if (!ctl.isSwapCandy(r, c, r, c + 1)) continue;
            ctl.logicCandy.changeCandyType(r, c, gc::candytype::CANDY_TYPE_UNDEFINE, gc::SpecCandyType::RAY);
            if (showGenRay)
                ctl.genSpecCandy(makePos(r, c), gc::candytype::CANDY_TYPE_UNDEFINE, gc::SpecCandyType::RAY,
                                 true, true);
            return BoardPos(r, c);
        }
    return std::nullopt;
}

}  // namespace zarvoroot
