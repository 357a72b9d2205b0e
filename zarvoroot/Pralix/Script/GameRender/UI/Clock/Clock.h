#pragma once
// The duel's countdown: the clock image with the seconds left as one bone-animation digit per character,
// held on their first frame until the clock runs. Digit widgets are only added, never removed. The digits
// show only while the clock image does.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/common/script/base/render/BaseImageNode.h"
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class Clock : public AnimationOwner {
  public:
    using OptInt = std::optional<int64_t>;

    Clock();

    // A missing or non-positive time does nothing; the clock does not run yet.
    void setTime(OptInt time);
    // A missing or non-positive time shows 0; the clock runs.
    void changeTime(OptInt time);
    void start();
    void addLayers(OptInt num);
    void startAniByList(const std::vector<std::string>& charList);
    void update(double def);
    void decreaseNum() { --countDown; }
    void animationFinish(const std::string&) override {}
    // One second off; below 0 the clock stops.
    void jump();
    void clearAllAni();
    bool isStart() const { return isAni; }
    // Hidden until the next set-up; time updates in between keep the count and show nothing.
    void clear();

    // The animation and x (design pixels) of digit i (from 1) of an n-digit number.
    static std::string digitAnimation(size_t n, const std::string& digit);
    static double digitX(size_t n, size_t i);

    int64_t countDown = 0;
    std::vector<std::unique_ptr<BaseSpineNode>> layerList;
    size_t aniNum = 0, aniCount = 0;
    bool isAni = false;
    TransNode rootNode;
    std::unique_ptr<BaseImageNode> bgImgNode;

  private:
    void showCount();
};

}  // namespace zarvoroot
