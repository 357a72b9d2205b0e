#pragma once
// What every explosion phase and the end of a move share in the match controller: which obstacle
// layers an explosion damages and how a damaged layer goes, the end of an obstacle's break, the
// praise banner at the end of a move and the adding of score.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanBarrierInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

class LogicController;

class LogicObstacle {
  public:
    explicit LogicObstacle(LogicController& controller) : c_(controller) {}

    // Damages the top layer of every bombed cell and every stone next to one, at most one layer per
    // cell; queues the flights and the break, removes the layers and answers them (empty for none).
    BeanBarrierListPtr showBarrBomb(const BombListPtr& candyBombList);
    // Appends the layer unless the list holds one of the same cell and type.
    static void addBombBarrToList(const BeanBarrierListPtr& list, const BeanBarrierInfoPtr& layer);
    void clearBombBarrList(const BeanBarrierListPtr& list);
    // Removes the layers of that type from the cell; a stone takes the cell's candy with it.
    void clearBombBarr(int64_t row, int64_t column, int64_t type);
    // The screen has played the break of one layer of the list.
    void barrierBombDidFinish(int64_t row, int64_t column, int64_t type, const BeanBarrierListPtr& list);
    // The banner for the score of the move since the swap (or the last banner), with its voice.
    void showBanner();
    // A positive score at the cell: shown and added to the player's score.
    void addScore(const BoardPosPtr& pos, int64_t score);

  private:
    LogicController& c_;
};

}  // namespace zarvoroot
