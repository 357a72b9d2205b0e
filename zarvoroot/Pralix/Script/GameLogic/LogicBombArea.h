#pragma once
// Blast areas: which cells the bomb of a special hits (its line, its square, or a pair's shape), each hit
// candy getting its own bomb by its kind so that specials go off in a chain; a colour bomb's targets;
// and the bombs of every special left at the end of a won game.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombContext.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombPair.h"

namespace zarvoroot {

class LogicBombArea {
  public:
    LogicBombArea(const LogicBombContext& board, const LogicBombPair& pair) : board_(board), pair_(pair) {}

    // The blast of the bomb without the cells where specials are born in its wave; possibly empty.
    BombListPtr getPart2BombList(const BeanBombInfoPtr& bomb) const;
    // Adds the cells that the bomb hits from the cell, by its kind; nothing when no candy stands there.
    void addBombByPos(const BombListPtr& list, const BoardPosPtr& cell, const BeanBombInfoPtr& bomb) const;
    // A striped candy's whole row or column, by the candy's kind.
    void addStrBombToList(const BombListPtr& list, const BoardPosPtr& cell,
                          const BeanCandyInfoPtr& candy) const;
    // The three-by-three square around the cell.
    void addPkgBombToList(const BombListPtr& list, const BoardPosPtr& cell,
                          const BeanBombInfoPtr& bomb) const;
    // The cells a colour bomb of that colour shoots at, row by row.
    PosList getPosListByType(std::optional<int64_t> colour) const;
    // The bomb of every special candy on the board; nothing when there is none.
    BombListPtr getSpecBombList() const;
    // A colour bomb at the cell and every candy of the colour.
    void addRayBombToList(const BombListPtr& list, const BoardPosPtr& cell,
                          std::optional<int64_t> colour) const;
    // The bomb of every candy on the board; nothing when there is none.
    BombListPtr checkAllSpecBomb() const;

  private:
    BombListPtr bombsOfCandies(bool specialsOnly) const;

    const LogicBombContext& board_;
    const LogicBombPair& pair_;
};

}  // namespace zarvoroot
