#pragma once
// The announcement area beside one player's avatar: a combo counter of up to two digits, a boom with
// its special candy or a power-up with the two candies swapped. A new announcement replaces the one
// playing; each widget hides itself when its own animation ends.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewShowComboOp.h"
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class Combo {
  public:
    // The largest number the counter shows.
    static constexpr int64_t kMaxShown = 99;

    explicit Combo(int64_t side);

    void initWithType(std::optional<int64_t> type);
    void start(const GameViewComboDataPtr& data);
    void update(double def);
    void clear();

    static std::string getAniSideName(int64_t side);
    // The candy animation of a special kind; empty for a plain candy.
    static std::string getAniTypeName(int64_t type, int64_t subtype, const std::string& sideName);

    int64_t side() const { return side_; }
    TransNode& rootNode() { return rootNode_; }
    const BaseSpineNode& mainLayer() const { return mainLayer_; }
    const BaseSpineNode& layer(size_t i) const { return layerList_[i]; }

  private:
    void initLayers();
    void setRootRect();
    void startCombo(int64_t number);
    void setComboRect(size_t numLen);
    void startBoom(const std::vector<GameViewComboTypeInfo>& typeList);
    void setBoomRect();
    void startPowerup(const std::vector<GameViewComboTypeInfo>& typeList);
    void setPowupRect();
    double sideOffset() const;

    int64_t side_;
    std::optional<int64_t> type_;
    TransNode rootNode_;
    BaseSpineNode mainLayer_;
    std::array<BaseSpineNode, 2> layerList_;
};

}  // namespace zarvoroot
