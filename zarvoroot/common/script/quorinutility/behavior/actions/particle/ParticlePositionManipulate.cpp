#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticlePositionManipulate.h"

#include <cmath>

#include "platform/host/effect/EffectParticles.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace zarvoroot::behavior {

ParticlePositionManipulate::ParticlePositionManipulate(const Json& props)
    : EffectAction("ParticlePositionManipulate", props),
      scale(vectorProperty(properties, "Scale", engine::Vec3(1.0f))),
      range(vectorProperty(properties, "Range", engine::Vec3(1.0f))) {}

tvk::Status ParticlePositionManipulate::tick(tvk::Tick& tick) {
    const actioninfo* action = tick.blackboard->getAs<actioninfo>(key::activetarget);
    if (!action) return tvk::Status::SUCCESS;
    const auto center = action->GetCenter();
    const auto rect = action->GetRect();
    if (!center || !rect) return tvk::Status::SUCCESS;
    const float diagonal = std::hypot(rect->left - rect->right, rect->top - rect->bottom);
    if (!lastCenter) {
        lastCenter = *center;
        lastDiagonal = diagonal;
    }
    const engine::Vec3 delta =
        scale * engine::Vec3(center->x - lastCenter->x, center->y - lastCenter->y, diagonal - lastDiagonal);
    for (int i = 0; i < 3; ++i) {
        offset[i] = static_cast<float>(math::clamp(offset[i] + delta[i], -range[i], range[i]));
    }
    if (auto* systems = scoped<const std::vector<host::EffectParticles*>>(tick, key::particlescope)) {
        for (auto* p : *systems) p->SetGlobalOffset(offset);
    }
    lastCenter = *center;
    lastDiagonal = diagonal;
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
