#pragma once
// The level's turntables: 2 by 2 blocks whose candies and obstacles move one place around the block
// after every move. Keeps the turntables of the level and the cells they move, and turns a block in the
// candy and barrier stores. One instance owned by the match controller, filled at set-up.
#include "zarvoroot/Pralix/Script/Bean/BeanTurntableInfo.h"
#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBarr.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicCandy.h"

namespace zarvoroot {

class LogicTurntable {
  public:
    // Replaces both lists by the level's entries in list order; an entry without a row or a column is
    // skipped, one without a type gets type 0.
    void setTurntableListByJsonList(const std::vector<LevelCell>& cells);
    // The turntables; an empty list before the first set-up.
    BeanTurntableListPtr getList() const;
    // Four cells per turntable: top-left, top-right, bottom-right, bottom-left.
    PosListPtr moveList() const;

    // The block's cells in the order of moveList.
    static PosList blockCells(const BeanTurntableInfo& table);
    // Moves the block's candies (with their pending bombs) and then its obstacle stacks one place:
    // clockwise top-left to top-right to bottom-right to bottom-left to top-left, any other type the
    // other way. A cell without a candy or a stack leaves its new cell without one.
    static void turn(const BeanTurntableInfo& table, LogicCandy& candy, LogicBarr& barr);

  private:
    BeanTurntableListPtr list_;
    PosListPtr moveList_;
};

}  // namespace zarvoroot
