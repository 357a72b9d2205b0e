#pragma once
// Two special candies swapped with each other: the pair's bombs and the three pair blasts (the cross of
// two striped candies, the three rows and columns of a wrapped and a striped candy, and the rectangle of
// two wrapped candies, which goes off twice).
#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombContext.h"

namespace zarvoroot {

class LogicBombPair {
  public:
    explicit LogicBombPair(const LogicBombContext& board) : board_(board) {}

    // The pair's shape record and a plain record on the other cell; nothing for other pairs. The first
    // candy stands where the swipe started, the second is the one the user dragged.
    static void addPairBeginBomb(const BombListPtr& list, const BeanCandyInfoPtr& first,
                                 const BeanCandyInfoPtr& second);
    // The whole row and the whole column of the record's cell.
    void addPairStrBombToList(const BombListPtr& list, const BeanBombInfoPtr& bomb) const;
    // Three whole rows and three whole columns around the record's cell.
    void addPairPkgStrBombToList(const BombListPtr& list, const BeanBombInfoPtr& bomb) const;
    // The rectangle spanned by the record's cell and its partner cell, two cells wider on each side.
    void addPairPkgBombToList(const BombListPtr& list, const BeanBombInfoPtr& bomb) const;

  private:
    const LogicBombContext& board_;
};

}  // namespace zarvoroot
