#include "zarvoroot/Pralix/Script/GameRender/UI/Ray/RayInterface.h"

namespace zarvoroot {

void RayInterface::startRay(const BoardPosPtr& startPos, const PosListPtr& endPosList) {
    if (!startPos || !endPosList) return;
    make();
    ray->startRayAnimation(*startPos, *endPosList);
}

}  // namespace zarvoroot
