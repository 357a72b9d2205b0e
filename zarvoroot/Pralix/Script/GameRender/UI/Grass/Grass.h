#pragma once
// The grass of one cell: a bone-animation widget that grows in and reports, or shows at rest at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

namespace zarvoroot {

class Grass : public AnimationOwner {
  public:
    Grass();

    void setPosition(const engine::Vec3& p);
    // Show grows the grass in and keeps the callback for its end; any other type shows it at rest.
    void show(std::optional<int64_t> aniType, std::function<void(const BoardPosPtr&)> callback);
    void animationFinish(const std::string& name) override;
    // Advances the widget until its first animation has ended.
    void update(double def);
    void clear();

    BoardPosPtr pos;
    std::unique_ptr<BaseSpineNode> layer;
    bool isAni = true;
    std::function<void(const BoardPosPtr&)> callback;
};

using GrassPtr = std::shared_ptr<Grass>;

}  // namespace zarvoroot
