#pragma once
// Plays a chain of parts on one bone-animation sprite, moving it straight or along a quadratic curve;
// a part ends by its animation or its move, whichever comes first, and calls only that callback.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "zarvoroot/Pralix/Script/GameRender/UI/MultiplePartAniShow/GameAniInfo.h"
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class GameMultiplePartShow : public AnimationOwner {
  public:
    enum Stage { STAGE_IDLE = 1, STAGE_PLAY_ANI = 2 };
    using PartList = std::deque<GameAniInfo>;

    GameMultiplePartShow();
    ~GameMultiplePartShow() override;
    GameMultiplePartShow(const GameMultiplePartShow&) = delete;
    GameMultiplePartShow& operator=(const GameMultiplePartShow&) = delete;

    // Replaces what plays, without callbacks, and starts the first part; false for an empty list.
    bool start(PartList gameAniInfoList);
    void update(double def);
    void animationFinish(const std::string& name) override;
    bool isIdle() const { return stage_ == STAGE_IDLE; }
    // Stops everything without callbacks, hides the sprite and turns it back upright.
    void hide();

    // The angle of the line through both points, -pi/2 to pi/2; 0 for coincident or missing points.
    static double getAngle(const engine::Vec3& start, const std::optional<engine::Vec3>& end);

    const engine::Vec3& position() const { return position_; }
    const BaseSpineNode& sprite() const { return obj_; }
    TransNode& rootNode() { return rootNode_; }
    const std::optional<GameAniInfo>& currentAniInfo() const { return currentAniInfo_; }
    bool moving() const { return move_; }

  private:
    void initLayer();
    bool show();
    void doMove(double timespan);
    void startAniByName(const std::string& name, bool loop, double delay);
    // Ends the current part with one of its callbacks and starts the next.
    void endPart(GameAniInfo::Callback GameAniInfo::*which);

    TransNode rootNode_;
    BaseSpineNode obj_;
    Stage stage_ = STAGE_IDLE;
    PartList gameAniInfoList_;
    std::optional<GameAniInfo> currentAniInfo_;
    bool move_ = false;
    double speed_ = 0;
    engine::Vec3 position_{0.0f};
    engine::Vec3 movedir_{0.0f};
    int64_t dis_ = 0;
    double t_ = 0;
    engine::Vec3 ctlPos_{0.0f};
};

}  // namespace zarvoroot
