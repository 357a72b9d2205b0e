#pragma once
// One obstacle of a cell: a bone-animation widget that rests on its type's static animation and plays
// its explosion once, telling the stored completion at the end.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

namespace zarvoroot {

class Barrier : public AnimationOwner {
  public:
    Barrier(int64_t type, int64_t row, int64_t column);

    // Type, layer and static animation; a type outside the table gets layer 0 and no animation.
    void changeType(int64_t type);
    // Starts the animation once and shows its first frame at once.
    void jumpAniByName(const std::string& name);
    void setPos(const engine::Vec3& p);
    // Plays the type's explosion (on the explosion layer unless double ice); the completion is kept
    // whether or not the type has one.
    void showBomb(std::function<void()> callback);
    std::optional<std::string> getBombName() const;
    void update(double def);
    void animationFinish(const std::string& animationname) override;
    void hide();

    int64_t type;
    int64_t row;
    int64_t column;
    int layerNum = 0;
    std::unique_ptr<BaseSpineNode> layer;
    std::function<void()> callback;

  private:
    void initLayer();
};

using BarrierPtr = std::shared_ptr<Barrier>;

}  // namespace zarvoroot
