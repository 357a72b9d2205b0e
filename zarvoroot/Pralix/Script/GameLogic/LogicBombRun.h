#pragma once
// Run detection: runs of three or more candies of one colour through the cells where something has just
// changed, the special candy a run makes and the cell it is born on, and the pass after a fall that also
// sets off every pending bomb of the board again.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyMoveInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanSpecialCandyShowInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombContext.h"

namespace zarvoroot {

// The runs through one cell and the special they make, if any.
struct BombCheck {
    BombListPtr list;
    BeanSpecialCandyShowInfoPtr candidate;
};

// Cells taken by the runs of specials being born, by cell key.
using CellMap = std::map<std::string, BoardPosPtr>;
using CellMapPtr = std::shared_ptr<CellMap>;
// Special-candy candidates by the key of the cell they would be born on.
using CandidateMap = std::map<std::string, BeanSpecialCandyShowInfoPtr>;
using CandidateMapPtr = std::shared_ptr<CandidateMap>;

using CandyMoveList = std::vector<BeanCandyMoveInfoPtr>;

class LogicBombRun {
  public:
    explicit LogicBombRun(LogicBombContext& board) : board_(board) {}

    // The runs along the row and the column through the cell, measured within two cells on either side,
    // and the special they make. Changes nothing.
    BombCheck checkBomb(std::optional<int64_t> row, std::optional<int64_t> column) const;
    // The joined run tests of the windows of length + 1 cells that begin at first to last.
    BombListPtr checkLoopListBomb(std::optional<int64_t> first, std::optional<int64_t> last,
                                  const CandySlice* slice, std::optional<int64_t> length) const;
    // The kind of special made by runs of these counts, NORMAL for none.
    static int64_t getGenSpecTypeByBomb(std::optional<int64_t> rowCount, std::optional<int64_t> columnCount);
    // The runs through the two cells of a swap, with the births of their specials; nothing when neither
    // cell is in a run.
    BombListPtr checkSwapBomb(const BoardPosPtr& first, const BoardPosPtr& second);
    // Drops the candidates whose runs touch taken cells, and takes the runs of the survivors.
    static std::pair<CellMapPtr, CandidateMapPtr> getVaildSpecialCandy(CellMapPtr taken,
                                                                       CandidateMapPtr candidates);
    // The pass after a fall: raises the counts of the pending bombs (when a landed list is given), finds
    // the runs at the landed cells, makes the births by priority (colour bomb, wrapped, stripes) and sets
    // off every pending bomb again. Nothing when nothing explodes.
    BombListPtr getBombListByDrop(const CandyMoveList* landed);

  private:
    // checkLoopListBomb's runs, with nothing instead of an empty list.
    static BombListPtr runsOf(std::optional<int64_t> first, std::optional<int64_t> last,
                              const CandySlice* slice, std::optional<int64_t> length);
    // Shows the birth, turns the candy into the special, takes its cell out of the list and records it.
    void bear(const BeanSpecialCandyShowInfo& candidate, BombList& list, PosList& born);

    LogicBombContext& board_;
};

}  // namespace zarvoroot
