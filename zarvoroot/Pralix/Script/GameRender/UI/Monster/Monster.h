#pragma once
// One of the debug harness's two fighting characters: a bone-animation widget that tells a callback of
// the end of each animation. It is touchable in type only and never registered for touch.
#include <functional>
#include <memory>
#include <string>

#include "zarvoroot/common/script/base/render/BaseSpineNode.h"
#include "zarvoroot/common/script/base/render/BaseTouchClass.h"

namespace zarvoroot {

class Monster : public BaseTouchClass, public AnimationOwner {
  public:
    using EndCallback = std::function<void(const std::string& name)>;

    // Mirrored left to right when flip is true; shown at (0, 300, 0).
    Monster(int64_t monsterId, bool flip);

    void setPosition(const engine::Vec3& p);
    // Keeps callback as the end callback, none when empty.
    void startAniByName(const std::string& name, bool loop, double delayInterval, EndCallback callback = {});
    void endAni();
    void update(double dt);
    void animationFinish(const std::string& name) override;

    int64_t monsterId;
    std::unique_ptr<BaseSpineNode> spine;
    engine::Vec3 position{0, 300, 0};
    EndCallback cb;
};

}  // namespace zarvoroot
