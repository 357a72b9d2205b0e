#pragma once
// One turntable: a 2 by 2 block's quarter-turn animations, played one per turn of the game in its
// direction (1, 2, 3, 4, 1, ...); between turns it waits on the first pose of the next quarter.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

namespace zarvoroot {

class GameTipTurntable : public AnimationOwner {
  public:
    GameTipTurntable(const engine::Vec3& p, int64_t type);

    // Loads the next quarter on its first pose and waits.
    void showNextPart();
    // Plays the loaded quarter.
    void showTurnAni() { showAni = true; }
    void update(double def);
    void animationFinish(const std::string& name) override;
    void hide();

    std::unique_ptr<BaseSpineNode> obj;
    int64_t type;
    std::optional<int> step;
    bool showAni = false;
};

}  // namespace zarvoroot
