/*
 * Rebuilds all postures from the given faces on every call; a missing rectangle or angles leave
 * that part at its default.
 */
#include "platform/host/effect/PostureEstimator.h"

#include <algorithm>
#include <cmath>

namespace host {

void PostureEstimator::Update(const std::vector<FaceSample>& faces, const engine::CameraComponent*) {
    ++updates_;
    postures_.clear();
    for (const FaceSample& f : faces) {
        Posture p;
        if (f.rect) {
            const engine::Vec4& r = *f.rect;
            // The floor avoids division by zero and limits depth to -10; a width of 0.5 gives -1.
            const float width = std::max(std::fabs(r.z - r.x), 0.05f);
            p.position = {(r.x + r.z) / 2, (r.y + r.w) / 2, -0.5f / width};
        }
        if (f.pitchRollYaw) {
            const engine::Vec3 a = glm::radians(*f.pitchRollYaw);
            // GLM takes Euler angles as pitch, yaw, roll, hence the swapped y and z.
            p.rotation = engine::Quat(engine::Vec3(a.x, a.z, a.y));
        }
        postures_.push_back(p);
    }
}

}  // namespace host
