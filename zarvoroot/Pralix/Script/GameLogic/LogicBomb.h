#pragma once
// The bomb engine of the piece rules: reads the candies of the board from the candy store and answers
// with bomb lists that say which cells explode and how. It never draws, scores or clears a cell; its
// only changes to the board are the births of special candies and the rising counts of pending bombs.
// One instance per match controller, which passes itself at init to show the births.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/GameLogic/LogicBombArea.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombContext.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombPair.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombRun.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombWait.h"

namespace zarvoroot {

class LogicBomb {
  public:
    explicit LogicBomb(LogicCandy& candy)
        : board_(candy), pair_(board_), area_(board_, pair_), run_(board_), wait_(board_, area_) {}
    LogicBomb(const LogicBomb&) = delete;
    LogicBomb& operator=(const LogicBomb&) = delete;

    // Sets the board size and the controller (nothing: births are not shown); empties the waiting list.
    void init(int64_t rowCount, int64_t columnCount, LogicBombDelegate* controller);
    // Empties the waiting list; size and controller stay.
    void clear() { wait_.reset(); }

    int64_t maxRow() const { return board_.maxRow; }
    int64_t maxCol() const { return board_.maxCol; }

    // Runs and special-candy births.
    BombCheck checkBomb(std::optional<int64_t> row, std::optional<int64_t> column) const {
        return run_.checkBomb(row, column);
    }
    BombListPtr checkLoopListBomb(std::optional<int64_t> first, std::optional<int64_t> last,
                                  const CandySlice* slice, std::optional<int64_t> length) const {
        return run_.checkLoopListBomb(first, last, slice, length);
    }
    static int64_t getGenSpecTypeByBomb(std::optional<int64_t> rowCount, std::optional<int64_t> columnCount) {
        return LogicBombRun::getGenSpecTypeByBomb(rowCount, columnCount);
    }
    BombListPtr checkSwapBomb(const BoardPosPtr& first, const BoardPosPtr& second) {
        return run_.checkSwapBomb(first, second);
    }
    static std::pair<CellMapPtr, CandidateMapPtr> getVaildSpecialCandy(CellMapPtr taken,
                                                                       CandidateMapPtr candidates) {
        return LogicBombRun::getVaildSpecialCandy(std::move(taken), std::move(candidates));
    }
    BombListPtr getBombListByDrop(const CandyMoveList* landed) { return run_.getBombListByDrop(landed); }

    // Blast areas and chain bombs.
    BombListPtr getPart2BombList(const BeanBombInfoPtr& bomb) const { return area_.getPart2BombList(bomb); }
    void addBombByPos(const BombListPtr& list, const BoardPosPtr& cell, const BeanBombInfoPtr& bomb) const {
        area_.addBombByPos(list, cell, bomb);
    }
    void addStrBombToList(const BombListPtr& list, const BoardPosPtr& cell,
                          const BeanCandyInfoPtr& candy) const {
        area_.addStrBombToList(list, cell, candy);
    }
    void addPkgBombToList(const BombListPtr& list, const BoardPosPtr& cell,
                          const BeanBombInfoPtr& bomb) const {
        area_.addPkgBombToList(list, cell, bomb);
    }
    PosList getPosListByType(std::optional<int64_t> colour) const { return area_.getPosListByType(colour); }
    BombListPtr getSpecBombList() const { return area_.getSpecBombList(); }
    void addRayBombToList(const BombListPtr& list, const BoardPosPtr& cell,
                          std::optional<int64_t> colour) const {
        area_.addRayBombToList(list, cell, colour);
    }
    BombListPtr checkAllSpecBomb() const { return area_.checkAllSpecBomb(); }

    // Special pairs.
    static void addPairBeginBomb(const BombListPtr& list, const BeanCandyInfoPtr& first,
                                 const BeanCandyInfoPtr& second) {
        LogicBombPair::addPairBeginBomb(list, first, second);
    }
    void addPairStrBombToList(const BombListPtr& list, const BeanBombInfoPtr& bomb) const {
        pair_.addPairStrBombToList(list, bomb);
    }
    void addPairPkgStrBombToList(const BombListPtr& list, const BeanBombInfoPtr& bomb) const {
        pair_.addPairPkgStrBombToList(list, bomb);
    }
    void addPairPkgBombToList(const BombListPtr& list, const BeanBombInfoPtr& bomb) const {
        pair_.addPairPkgBombToList(list, bomb);
    }

    // The waiting list and the returned-bomb pass.
    const BombListPtr& candyBombList() const { return wait_.candyBombList(); }
    void addWaitBombList(const BoardPosPtr& cell) { wait_.addWaitBombList(cell); }
    bool isWaitBombExist(int64_t row, int64_t column) const { return wait_.isWaitBombExist(row, column); }
    bool waitBombListEmpty() const { return wait_.waitBombListEmpty(); }
    std::pair<BombListPtr, BombListPtr> getWaitBombList() const { return wait_.getWaitBombList(); }
    void changeWaitBombPos(const BoardPosPtr& start, const BoardPosPtr& end) {
        wait_.changeWaitBombPos(start, end);
    }
    void clearWaitBombByBomb(const BeanBombInfoPtr& bomb) { wait_.clearWaitBombByBomb(bomb); }
    void clearWaitBombList() { wait_.clearWaitBombList(); }
    BombListPtr getBombListByBack() { return wait_.getBombListByBack(); }
    void addPairEndBomb(const BombListPtr& list, const BeanBombInfoPtr& bomb,
                        const BeanBombInfoPtr& partner) const {
        wait_.addPairEndBomb(list, bomb, partner);
    }
    static BombListPtr getPairBombByList(const BombListPtr& first, const BombListPtr& second) {
        return LogicBombWait::getPairBombByList(first, second);
    }
    static std::pair<BeanBombInfoPtr, BeanBombInfoPtr> getPairBomb(const BombListPtr& list) {
        return LogicBombWait::getPairBomb(list);
    }
    static bool checkSideByBombList(const BombListPtr& list) {
        return LogicBombWait::checkSideByBombList(list);
    }

  private:
    LogicBombContext board_;
    LogicBombPair pair_;
    LogicBombArea area_;
    LogicBombRun run_;
    LogicBombWait wait_;
};

}  // namespace zarvoroot
