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
    for (int64_t r = 1; r <= ctl.row; ++r)
        for (int64_t c = 1; c <= ctl.column; ++c) {
            if (isRoped(r, c)) continue;
            if (isRoped(r, c - 1) && isRoped(r, c + 1) && isRoped(r - 1, c) && isRoped(r + 1, c)) continue;
            auto here = makePos(r, c);
            for (auto next : {makePos(r, c - 1), makePos(r, c + 1), makePos(r - 1, c), makePos(r + 1, c)})
                if (ctl.checkCandyBomb(here, next).first) return Move{here, next};
        }
    return std::nullopt;
}

void LogicMoveSearch::refreshCandy() {
    LogicController& ctl = controller_;
    bool recoloured = false;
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
            recoloured = true;
        }
    if (!getCanMove()) forceGenRayCandy(true);
    // The screen's report of the first new colour releases input; without one nothing would.
    if (recoloured) ctl.playAni = true;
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
