#pragma once
// The face-effect module's head-posture estimator: from the frame's faces, where each person's
// effects stand and how they turn.
#include <optional>
#include <vector>

#include "platform/math/Math.h"

namespace engine {
class CameraComponent;
}

namespace host {

// What the estimator reads of one face: its rectangle (left, top, right, bottom in normalised
// device coordinates) and its pose angles {pitch, roll, yaw} in degrees, each when known.
struct FaceSample {
    std::optional<engine::Vec4> rect;
    std::optional<engine::Vec3> pitchRollYaw;
};

struct Posture {
    engine::Vec3 position{0.0f, 0.0f, -1.0f};
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class PostureEstimator {
  public:
    // One posture per face, in face order: the rectangle's centre in x and y, nearer as the face is
    // larger; the pose angles as a rotation.
    void Update(const std::vector<FaceSample>& faces, const engine::CameraComponent* camera);
    const std::vector<Posture>& GetPostures() const { return postures_; }
    int updates() const { return updates_; }

  private:
    std::vector<Posture> postures_;
    int updates_ = 0;
};

}  // namespace host
