#pragma once
// Moves every scoped particle system with the last matched action: its centre in x and y and the
// size of its rectangle along z, each scaled by Scale, the total kept within Range.
#include <optional>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ParticlePositionManipulate : public EffectAction {
  public:
    explicit ParticlePositionManipulate(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;

    engine::Vec3 scale;
    engine::Vec3 range;
    // Kept on the node, shared by every person of a person scope.
    engine::Vec3 offset{0.0f};
    std::optional<engine::Vec2> lastCenter;
    float lastDiagonal = 0;
};

}  // namespace zarvoroot::behavior
