#pragma once
// The start of a move in the match controller: whether a swipe is taken, the swap of the two candies,
// and, when the slide ends, its resolution into the move's first batch, a colour bomb's shot, the
// blast of two special candies, the sweep of two colour bombs or a swap back. Also the end of a
// reshuffle's colour change, the bottom-of-column test and the single-cell match test.
#include <cstdint>
#include <utility>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

class LogicController;

// What the single-cell match test finds at a cell.
struct CommonBombInfo {
    bool found = false;
    // The cells of the row and column runs through the cell.
    PosList cells;
    // The special the runs would make, and the cells it is made of.
    int64_t subtype = 0;
    PosList specCells;
};

class LogicSwap {
  public:
    explicit LogicSwap(LogicController& controller) : c_(controller) {}

    void candySwapCallBack(const BoardPosPtr& pos1, const BoardPosPtr& pos2);
    void swapCandyDidFinish(const BoardPosPtr& pos, const BoardPosPtr& pos1, const BoardPosPtr& pos2);
    // The blast of two swapped special candies, and whether it turns candies into specials.
    std::pair<BombListPtr, bool> candyBombBySpecCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2);
    void newCandyCreateFinish(const BoardPosPtr& pos);
    // True when no candy can fall below the cell.
    bool isLastLine(const BoardPosPtr& pos) const;
    CommonBombInfo checkCandyCommonBombInfo(int64_t row, int64_t column) const;

  private:
    bool onBoard(const BoardPosPtr& pos) const;
    // Takes the hint and the idle highlight off the screen.
    void clearShownTips();
    // Swaps the candies back with the refusal sound; the move ends with no step used.
    void swapBack(const BoardPosPtr& pos1, const BoardPosPtr& pos2);

    LogicController& c_;
};

}  // namespace zarvoroot
