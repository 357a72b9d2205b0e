#pragma once
// The move search's quick look at a swap. From the colours and kinds of the stored candies, read in
// place, it tells whether the controller's move test could accept the swap; it turns down only swaps
// that test turns down, so the search asks the full test only about the rest. It holds pointers to the
// store's records and the ropes of the board, taken by read() and kept until the store changes.
#include <cstdint>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"

namespace zarvoroot {

class LogicController;

class LogicMoveTest {
  public:
    // Takes the records and ropes of the controller's board and of the two lines of cells past each edge.
    void read(const LogicController& controller);
    // Takes the cell's record again, after the full test replaced it.
    void reread(int64_t row, int64_t column);

    bool isRoped(int64_t row, int64_t column) const;
    // False only when the full move test would refuse the swap of the two cells. The two cells' colours
    // are swapped in the table while it looks, and swapped back.
    bool couldMove(int64_t row1, int64_t column1, int64_t row2, int64_t column2);

  private:
    struct Cell {
        const BeanCandyInfo* candy = nullptr;
        bool roped = false;
    };
    // The colour of a cell that lends none to a line: an empty cell or a candy with a pending bomb. No
    // line is looked for in a colour this high.
    static constexpr int64_t kNoColour = INT64_MAX;
    // Nothing outside the area read.
    const Cell* cell(int64_t row, int64_t column) const;
    // Rows and columns -2 to size + 2; the cells outside those read have no colour.
    size_t colourIndex(int64_t row, int64_t column) const {
        return static_cast<size_t>((row + 2) * (columns_ + 5) + column + 2);
    }
    void setColour(int64_t row, int64_t column, const BeanCandyInfo* candy);

    const LogicController* controller_ = nullptr;
    int64_t rows_ = 0;
    int64_t columns_ = 0;
    // Rows and columns 0 to size + 2, row by row.
    std::vector<Cell> cells_;
    std::vector<int64_t> colours_;
};

}  // namespace zarvoroot
