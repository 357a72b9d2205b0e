#pragma once
// One link of a chained flight effect: the animation to play, where it stands or flies to, and what to
// call when it ends by its animation or by reaching its end point.
#include <functional>
#include <optional>
#include <string>

#include "platform/math/Math.h"

namespace zarvoroot {

struct GameAniInfo {
    using Callback = std::function<void()>;

    std::string aniName;
    // None keeps the sprite's layer.
    std::optional<double> layer;
    bool loop = false;
    // Turn the sprite toward the end point first.
    bool rotation = false;
    engine::Vec3 startPosition{0.0f};
    // None for a part that does not move.
    std::optional<engine::Vec3> targetposition;
    // Along the curve through the fixed control point instead of the straight line.
    bool curveMove = false;
    // Screen pixels per second; 0 does not move.
    double speed = 0;
    Callback aniFinishCallback;
    Callback moveFinishCallback;

    bool moves() const { return targetposition.has_value() && speed > 0; }
};

}  // namespace zarvoroot
