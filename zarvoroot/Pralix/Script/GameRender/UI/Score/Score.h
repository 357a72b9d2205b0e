/*
 * Pairs a transform node with the sprite built on it and a two-state stage: starting a score sets
 * it playing, the animation's end sets it idle, and idle tells the owner that the pop-up can be
 * reused.
 */
#pragma once
// One score pop-up: the number animation of a score value over a cell, played once.
#include <cstdint>
#include <string>

#include "zarvoroot/common/script/base/render/BaseSpineNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class Score : public AnimationOwner {
  public:
    enum Stage { STAGE_IDLE = 1, STAGE_PLAY_ANI = 2 };

    Score();
    ~Score() override;
    // Not copyable, since the sprite holds this object's address as its callback receiver.
    Score(const Score&) = delete;
    Score& operator=(const Score&) = delete;

    void setLocalPostion(const engine::Vec3& p);
    void showScore(int64_t score);
    void animationFinish(const std::string& name) override;
    void update(double def);
    bool isIdle() const { return stage_ == STAGE_IDLE; }
    void hide();

    TransNode& rootNode() { return rootNode_; }
    const BaseSpineNode& scoreObj() const { return scoreObj_; }

  private:
    TransNode rootNode_;
    BaseSpineNode scoreObj_;
    Stage stage_ = STAGE_IDLE;
};

}  // namespace zarvoroot
