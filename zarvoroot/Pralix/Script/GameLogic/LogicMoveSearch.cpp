#include "zarvoroot/Pralix/Script/GameLogic/LogicMoveSearch.h"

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
    if (!getCanMove()) forceGenRayCandy(true);
    // The screen's report of the first new colour releases input; without one nothing would.
    if (recoloured > 0) ctl.playAni = true;
    flipsShowing_ = recoloured;
    ctl.gameViewShowBannerOp(gc::BannerType::CANDY_REFRESH);
    ctl.toApp.playRearrangeVoice();
}

void LogicMoveSearch::forceGenRayCandy(bool showGenRay) {
    LogicController& ctl = controller_;
    for (int64_t r = 1; r <= ctl.row; ++r)
        for (int64_t c = 1; c <= ctl.column; ++c) {
            if (!ctl.isSwapCandy(r, c, r, c + 1)) continue;
            ctl.logicCandy.changeCandyType(r, c, gc::candytype::CANDY_TYPE_UNDEFINE, gc::SpecCandyType::RAY);
            if (showGenRay)
                ctl.genSpecCandy(makePos(r, c), gc::candytype::CANDY_TYPE_UNDEFINE, gc::SpecCandyType::RAY,
                                 true, true);
            return;
        }
}

}  // namespace zarvoroot
