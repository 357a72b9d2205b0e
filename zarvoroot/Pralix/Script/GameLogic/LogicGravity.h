#pragma once
// Gravity and refill of the match controller. When the exploded cells of a phase are cleared, every
// candy falls at one speed as if all had started at once: stacks fall together and keep their order,
// candies slide diagonally around cells that pass nothing downward, and new candies stream in from
// spawn rows above the board. The whole fall is simulated at once on the stores; then one traced drop
// is queued per candy that moved or appeared, and each landing cell waits in the DROP set of the ledger.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyMoveInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellIndex.h"

namespace zarvoroot {

class LogicController;

// During one drop: the fall record of the candy that stands in each cell now, by cell. Records stand
// only on board cells, which the table always covers; it is walked rows first, then columns.
using CandyMoveMap = CellIndex<BeanCandyMoveInfoPtr>;
// By column (entry 0 unused), an ascending list of rows.
using ColumnRows = std::vector<std::vector<int64_t>>;

// The board as the fall sees it: empty playable cells, cells holding a candy, cells under a stone or
// a rope; each has every column of the board.
struct DropSurvey {
    ColumnRows empty;
    ColumnRows candy;
    ColumnRows blocked;
};

// The next event of a drop: whether the drop goes on, and the global step it happens at.
struct DropEvent {
    bool goesOn = false;
    double step = 0;
};

class LogicGravity {
  public:
    explicit LogicGravity(LogicController& controller) : c_(controller) {}

    // Lets every candy fall and refills the board, then queues the traces.
    void startCandyDrop();

    DropSurvey getCurrentGameInfo() const;
    // The same into a survey kept between calls, so that its lists keep their room.
    void getCurrentGameInfo(DropSurvey& survey) const;
    DropEvent getMinTotalDropStep(const CandyMoveMap* moves, double totalStep,
                                  const DropSurvey& survey) const;
    // How far the candy at the cell can travel before its next event: 0, whole rows, or whole rows plus
    // 1.414 when the travel ends with a diagonal slide.
    double getStopStepByPos(int64_t row, int64_t column, const CandyMoveMap* moves) const;
    bool isSlantDrop(int64_t row, int64_t column, const CandyMoveMap* moves) const;
    // Moves every candy up to the global step and creates new candies, keeping the fall records in
    // `moves`; false, doing nothing, for a step that is absent or not above 0.
    bool dropCandyStep(CandyMoveMap& moves, std::optional<double> step);
    // The cell the candy at the cell reaches within the budget; the same cell when it cannot move.
    BoardPosPtr signalCandyDropStep(int64_t row, int64_t column, double budget,
                                    const CandyMoveMap* moves) const;
    // True when the cell can hold a candy and holds none.
    bool canAddCandy(int64_t row, int64_t column) const;
    // A new plain candy for the cell, not stored: a collect item when one is due, else a refill colour
    // that never makes the third of three equal colours in a row.
    BeanCandyInfoPtr createNewCandy(int64_t row, int64_t column);
    // Queues the traces of the last drop, lowest start first, and records their landing cells.
    void startDropAnimation();
    void delAllMoveInfo();
    void delEmptyPos(const BoardPosPtr& pos);

  private:
    struct Cell {
        int64_t row;
        int64_t column;
    };
    // The record standing in the cell, for reading; nothing without one.
    static const BeanCandyMoveInfo* recordIn(const CandyMoveMap* moves, int64_t row, int64_t column) {
        return moves && CandyMoveMap::covers(row, column) ? moves->at(row, column).get() : nullptr;
    }
    // signalCandyDropStep's cell.
    Cell dropTarget(int64_t row, int64_t column, double budget, const CandyMoveMap* moves) const;
    // The cell tests read the table where it is taken and ask the stores elsewhere.
    bool isStoneOrRope(int64_t row, int64_t column) const {
        const CellKind* kind = cellKind(row, column);
        return kind ? kind->stoneOrRope : storedStoneOrRope(row, column);
    }
    bool isRope(int64_t row, int64_t column) const {
        const CellKind* kind = cellKind(row, column);
        return kind ? kind->rope : storedRope(row, column);
    }
    bool isSolidNone(int64_t row, int64_t column) const {
        const CellKind* kind = cellKind(row, column);
        return kind ? kind->solidNone : storedSolidNone(row, column);
    }
    bool isPlayable(int64_t row, int64_t column) const {
        const CellKind* kind = cellKind(row, column);
        return kind ? kind->playable : storedPlayable(row, column);
    }
    // canAddCandy, in line in the fall's inner loops.
    bool isFree(int64_t row, int64_t column) const;
    bool storedStoneOrRope(int64_t row, int64_t column) const;
    bool storedRope(int64_t row, int64_t column) const;
    bool storedSolidNone(int64_t row, int64_t column) const;
    bool storedPlayable(int64_t row, int64_t column) const;
    int64_t drawRefillColour();

    LogicController& c_;
    // What a fall asks of a cell's board type and barriers, which no fall changes: taken when a drop is
    // planned, and read while it is, for the cells the table covers.
    struct CellKind {
        bool stoneOrRope = false;
        bool rope = false;
        bool solidNone = false;
        bool playable = false;
        bool gridInvalid = true;
    };
    void takeCellKinds();
    const CellKind* cellKind(int64_t row, int64_t column) const {
        return kindsTaken_ && CellIndex<CellKind>::covers(row, column) ? &kinds_.at(row, column) : nullptr;
    }
    CellIndex<CellKind> kinds_;
    bool kindsTaken_ = false;

    bool indexing_ = false;
    // The position of a cell: during the drop that startCandyDrop plans, one per cell for all its
    // records, all of them in one block (kept for the next drop, which takes it again when it is
    // no longer shared); a new one elsewhere.
    BoardPosPtr cellPos(int64_t row, int64_t column);
    CellIndex<BoardPosPtr> positions_;
    using PositionBlock =
        std::array<BoardPos,
                   static_cast<size_t>(CellIndex<BoardPosPtr>::kSide* CellIndex<BoardPosPtr>::kSide)>;
    std::shared_ptr<PositionBlock> positionBlock_;

    // Scratch of startCandyDrop and dropCandyStep, kept for its room.
    DropSurvey survey_;
    CandyMoveMap moves_;
    std::vector<int64_t> spawnRows_;
};

}  // namespace zarvoroot
