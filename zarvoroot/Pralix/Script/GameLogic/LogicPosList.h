#pragma once
// The level's output cells: the outlets through which new candies enter the board, which the screen
// decorates. Kept for the screen only; the refill does not consult them.
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"

namespace zarvoroot {

class LogicPosList {
  public:
    // Replaces the list by the entries of the level's output list that have both a row and a column,
    // in list order.
    void setPosListByJsonList(const std::vector<LevelCell>& cells);
    // The list; empty before the first set-up.
    PosListPtr getList() const { return posList ? posList : std::make_shared<PosList>(); }

  private:
    PosListPtr posList;
};

}  // namespace zarvoroot
