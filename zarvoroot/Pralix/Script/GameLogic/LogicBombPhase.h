#pragma once
// The bomb phase of a move in the match controller: batches of bombs are prepared (obstacles
// damaged, roped candies spared), scored and shown; special candies fire their second stages and new
// ones are born; each bomb's end is counted, and the end of the last one clears the exploded cells and
// starts the fall. The end of the fall looks for new matches one cascade level higher, or hands the
// quiet board on.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanBarrierInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

class LogicController;

// A batch after its preparation: the obstacle layers it damaged, whether every bomb was a plain one,
// and whether sparing roped candies left it without a bomb.
struct PreparedBatch {
    BeanBarrierListPtr damaged;
    bool allNormal = true;
    bool emptiedByRopes = false;
};

class LogicBombPhase {
  public:
    explicit LogicBombPhase(LogicController& controller) : c_(controller) {}

    // Damages the obstacles of the batch's cells and takes out the bombs of cells whose rope broke.
    PreparedBatch prepareBatch(const BombListPtr& batch);
    // The obstacle sound of a prepared batch, when it damaged anything.
    void playBarrierSound(const PreparedBatch& prepared);

    void showCandyBomb(const BombListPtr& bombInfoList, const BeanBarrierListPtr& barrBombList,
                       bool isFirstBomb);
    void showBombScore(const BombListPtr& bombCandyList, const BeanBarrierListPtr& barrBombList,
                       bool isFirstBomb);
    void updateScore();
    void incrBombNum(const BombListPtr& bombCandyList);
    void candyBombDidFinish(const BeanBombInfoPtr& bombInfo, const BombListPtr& bombInfoList);
    void clearCandyByBombList(const BombListPtr& bombInfoList);
    void showCandyShowFinishPart1(const BeanBombInfoPtr& bombInfo);
    void genSpecCandy(const BoardPosPtr& pos, int64_t type, int64_t subtype, bool isNoVoice, bool isReward);
    void specCandyShowFinish(const BoardPosPtr& pos);
    void dropCandyDidFinish(const BoardPosPtr& startPos, const BoardPosPtr& endPos);

  private:
    // The end of a fall that moved candies: the next bomb phase one cascade level higher, or the quiet board.
    void checkLandedCandies();

    LogicController& c_;
};

}  // namespace zarvoroot
