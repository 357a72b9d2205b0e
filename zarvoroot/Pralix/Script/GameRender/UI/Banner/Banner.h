#pragma once
// One banner over the board centre: plays the show animation of its type once and, for a guide, a
// hide animation of its own; tells its keeper through the callback when the current animation ends.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

namespace zarvoroot {

class Banner : public AnimationOwner {
  public:
    using Callback = std::function<void(int64_t type)>;

    Banner(int64_t type, const engine::Vec3& boardCentre);
    ~Banner() override;
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;

    static bool isGuide(int64_t type);
    // The show and hide animations of a type; empty for none.
    static std::string showAnimation(int64_t type);
    static std::string hideAnimation(int64_t type);

    void startShow(Callback callback);
    // Ignored while the hide animation plays; only guides have one, but any banner takes the callback.
    void startHide(Callback callback);
    void animationFinish(const std::string& name) override;
    void update(double def);
    void hide();

    int64_t type() const { return type_; }
    bool isAniHide() const { return isAniHide_; }
    const BaseSpineNode& layer() const { return layer_; }

  private:
    void initLayer(const engine::Vec3& boardCentre);

    int64_t type_;
    BaseSpineNode layer_;
    bool isAniHide_ = false;
    Callback callback_;
};

}  // namespace zarvoroot
