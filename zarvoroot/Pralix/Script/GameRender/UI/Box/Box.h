#pragma once
// One treasure box: a bone-animation widget stretched over the cells it covers. Activated, it plays its
// opening while its width and height factors step 0.1 a frame towards its natural size.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

namespace zarvoroot {

class Box : public AnimationOwner {
  public:
    using OptInt = std::optional<int64_t>;

    Box(BoardPosPtr pos, OptInt row, OptInt column);

    // Stretches the widget over row rows and column columns from the top-left cell and centres it.
    void setLayout(const BoardPosPtr& pos, OptInt row, OptInt column);
    // Opens the box in front of candies and obstacles; the callback gets pos at the animation's end.
    void showScaleAni(std::function<void(const BoardPosPtr&)> callback);
    // One step of both factors towards 1, never past it.
    void startScaleAni();
    void update(double def);
    void animationFinish(const std::string& animationname) override;
    engine::Vec3 getPoint() const;
    void hide();
    void clear() { hide(); }

    BoardPosPtr pos;
    int status;
    std::unique_ptr<BaseSpineNode> layer;
    double boxWScale = 1;
    double boxHScale = 1;
    double centerX = 0;
    double centerY = 0;
    double scaleSpeed = 0.1;
    std::function<void(const BoardPosPtr&)> callback;
};

using BoxPtr = std::shared_ptr<Box>;

}  // namespace zarvoroot
