/*
 * Starts a ray burst from shared positions, ignoring a missing start or list and calling make()
 * before ray is used.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Ray/RayInterface.h"

#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

void RayInterface::startRay(const BoardPosPtr& startPos, const PosListPtr& endPosList) {
    if (!startPos || !endPosList) return;
    make();
    ray->startRayAnimation(*startPos, *endPosList);
}

void RayInterface::show() {
    debug_log_tag("Ray", "RayInterface:show");
    // A fixed burst of seven targets; the last is the start cell itself, so its line has angle 0.
    auto targets =
        std::make_shared<PosList>(PosList{makePos(1, 5), makePos(1, 8), makePos(2, 1), makePos(7, 1),
                                          makePos(7, 7), makePos(1, 1), makePos(6, 6)});
    startRay(makePos(6, 6), targets);
}

}  // namespace zarvoroot
