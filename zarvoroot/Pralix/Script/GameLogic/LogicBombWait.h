#pragma once
// A waiting list of bombs kept by the bomb engine, and the pass that collects the after-effects of the
// bombs that have returned from the screen, with linked pairs of bombs. The match flow itself uses the
// fall pass and the blast lists instead.
#include <cstdint>
#include <memory>
#include <utility>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombArea.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombContext.h"

namespace zarvoroot {

class LogicBombWait {
  public:
    LogicBombWait(const LogicBombContext& board, const LogicBombArea& area) : board_(board), area_(area) {}

    // A new empty waiting list.
    void reset() { candyBombList_ = std::make_shared<BombList>(); }
    const BombListPtr& candyBombList() const { return candyBombList_; }

    // Puts the bomb of the candy at the cell into the waiting list, once per cell.
    void addWaitBombList(const BoardPosPtr& cell);
    bool isWaitBombExist(int64_t row, int64_t column) const;
    bool waitBombListEmpty() const;
    // New maps of every waiting record and of the waiting colour bombs; the records are shared.
    std::pair<BombListPtr, BombListPtr> getWaitBombList() const;
    // Moves the first waiting record at the start cell to the end cell.
    void changeWaitBombPos(const BoardPosPtr& start, const BoardPosPtr& end);
    // Removes the waiting records at the bomb's cell when the bomb clears its candy.
    void clearWaitBombByBomb(const BeanBombInfoPtr& bomb);
    // Removes every waiting record except those that keep their candy shown.
    void clearWaitBombList();

    // The after-effects of the pending bombs that keep their candy; nothing when there are none.
    BombListPtr getBombListByBack();
    static void addPairBomb(const BombListPtr& list, const BeanBombInfoPtr& bomb,
                            const BeanBombInfoPtr& other);
    void addPairEndBomb(const BombListPtr& list, const BeanBombInfoPtr& bomb,
                        const BeanBombInfoPtr& partner) const;
    // Links the first records of the two lists: the first carries the second, the second is ignored by
    // passes.
    static BombListPtr getPairBombByList(const BombListPtr& first, const BombListPtr& second);
    // The two records of a list of exactly two.
    static std::pair<BeanBombInfoPtr, BeanBombInfoPtr> getPairBomb(const BombListPtr& list);
    // True for a list of exactly two records whose rows or columns differ by exactly 1.
    static bool checkSideByBombList(const BombListPtr& list);

  private:
    const LogicBombContext& board_;
    const LogicBombArea& area_;
    BombListPtr candyBombList_;
};

}  // namespace zarvoroot
