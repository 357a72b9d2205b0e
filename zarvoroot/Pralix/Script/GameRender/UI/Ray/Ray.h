#pragma once
// A burst of laser lines from one cell to others: each line a bone animation of the candy skeleton on the
// start cell, turned towards its target, with the line animation whose length is closest to the
// distance. The first line to end ends the whole burst.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

namespace zarvoroot {

class Ray : public AnimationOwner {
  public:
    using Widget = std::unique_ptr<BaseSpineNode>;

    Ray();

    void startRayAnimation(BoardPos& startPoint, const PosList& destinationList);
    // The name of the line closest in length to the distance; the earlier one of two equally close.
    std::string getAniName(BoardPos& startPoint, BoardPos& desPoint) const;
    // In design pixels, the fraction dropped.
    int64_t getDis(BoardPos& startPoint, BoardPos& desPoint) const;
    // Counter-clockwise from +x, in radians; 0 when both cells are one.
    double getAngle(BoardPos& startPoint, BoardPos& desPoint) const;
    // Every shown line back to the idle ones.
    void resetCacheLayer();
    void update(double dt);
    void animationFinish(const std::string& name) override;
    // Hides the idle lines; shown ones end by themselves.
    void clear();

    static constexpr std::array<int, 14> rayDisList = {77,  154, 231, 308, 385, 462, 539,
                                                       108, 216, 324, 432, 540, 648, 756};
    std::vector<Widget> _cacheRayList;
    std::vector<Widget> rayList;

  private:
    Widget getRayLayer();
    Widget getCacheLayer();
};

}  // namespace zarvoroot
