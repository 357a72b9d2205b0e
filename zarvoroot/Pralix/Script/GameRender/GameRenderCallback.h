#pragma once
// What the game screen calls back when an effect it was asked for ends: the player's swipe, the end of
// each animation, and the one-second logic tick. The match controller is the one receiver; the screen
// never calls back while no receiver is set.
#include <cstdint>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanAvatarDetailInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBarrierInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

class GameRenderCallback {
  public:
    virtual ~GameRenderCallback() = default;

    // A press that moves on the candy at pos1 towards the neighbouring cell pos2 (which may lie off the
    // board).
    virtual void candySwapCallBack(const BoardPosPtr& pos1, const BoardPosPtr& pos2) = 0;
    // One of the two sliding candies has arrived at pos; pos1 and pos2 as queued.
    virtual void swapCandyDidFinish(const BoardPosPtr& pos, const BoardPosPtr& pos1,
                                    const BoardPosPtr& pos2) = 0;
    // The first and second stages of a special candy's explosion.
    virtual void showCandyShowFinishPart1(const BeanBombInfoPtr& bomb) = 0;
    virtual void showCandyShowFinishPart2(const BeanBombInfoPtr& bomb) = 0;
    // One bomb of the wave `list` has ended.
    virtual void candyBombDidFinish(const BeanBombInfoPtr& bomb, const BombListPtr& list) = 0;
    // A colour bomb's charge is ready to fire.
    virtual void showRayShowFinish(const BeanBombInfoPtr& bomb) = 0;
    virtual void specCandyShowFinish(const BoardPosPtr& pos) = 0;
    virtual void dropCandyDidFinish(const BoardPosPtr& startPos, const BoardPosPtr& endPos) = 0;
    // One ray of the colour bomb has reached pos.
    virtual void candyRayFinish(const BeanBombInfoPtr& startBombInfo, const BoardPosPtr& pos) = 0;
    // Segment `step` (1 to 9) of the wave of two swapped colour bombs.
    virtual void RayToRayBombFinish(const BoardPosPtr& pos, int64_t step) = 0;
    virtual void newCandyCreateFinish(const BoardPosPtr& pos) = 0;
    // One obstacle layer of the list has broken.
    virtual void barrierBombDidFinish(int64_t row, int64_t column, int64_t type,
                                      const BeanBarrierListPtr& list) = 0;
    virtual void showGameOverInfoFinish() = 0;
    virtual void readyGoDidFinish() = 0;
    // The avatars as placed, in the screen's order.
    virtual void didFinishInitAvatar(const std::vector<BeanAvatarDetailInfo>& list) = 0;
    virtual void avatarClickEvent(const Json& uid, double centerX, double centerY) = 0;
    virtual void stepRewardStep1Finish(const BoardPosPtr& pos) = 0;
    virtual void stepRewardStep2Finish(const BoardPosPtr& pos) = 0;
    virtual void showCollectFinish(int64_t collectType, int64_t type) = 0;
    virtual void grassShowDidFinish(const BoardPosPtr& pos) = 0;
    virtual void turntableDidFinish(const BoardPosPtr& pos) = 0;
    virtual void boxScaleAniDidFinish(const BoardPosPtr& pos) = 0;
    // The one-second tick; `interval` is the seconds since the last one.
    virtual void timerHandle(double interval) = 0;
};

}  // namespace zarvoroot
