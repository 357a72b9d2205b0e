#pragma once
// Whether the draws of a reshuffle could leave a board with a move. A reshuffle gives the plain untied
// candies new colours in row order, each colour drawn until it makes no line of three with the candies
// there at that moment: the cells before it with their new colours, the cells after it with their old
// ones; when every colour would make a line, any colour may come. The search looks for one series of
// such draws after which a swap lines up three candies of one colour: for every swap and every line
// through the cell the moved candy comes to, it tries to draw that colour for the line's re-coloured
// candies, going back over the earlier draws that bear on them.
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace zarvoroot {

class LogicReshuffleSearch {
  public:
    struct Cell {
        // The cell holds a candy record.
        bool stored = false;
        // A plain untied candy, which the reshuffle gives a new colour.
        bool redrawn = false;
        // The candy may be swapped.
        bool swappable = false;
        int64_t type = 0;
        int64_t subtype = 0;
    };
    // The cells row by row; `colours` is the number of colours drawn, 1 to `colours`.
    LogicReshuffleSearch(int64_t rows, int64_t columns, int64_t colours, std::vector<Cell> cells);

    // True when some series of draws leaves a swap that lines up three candies of one colour. False when
    // none does, and when the search has taken its whole budget of steps without finding one.
    bool couldLineUp();
    bool gaveUp() const { return gaveUp_; }

  private:
    // Cells are numbered row by row from 0, in the order the reshuffle visits them.
    int64_t index(int64_t row, int64_t column) const;
    const Cell* cell(int64_t row, int64_t column) const;
    // The candy from `from` moved onto `to`: a line through `to` of one colour.
    bool linesUp(int64_t fromRow, int64_t fromColumn, int64_t toRow, int64_t toColumn);
    // Whether the draws can give colour k to each of the re-coloured cells.
    bool canDraw(const std::vector<int64_t>& cells, int64_t k);
    // A line through the cell that its colour k can never pass: k is refused there by candies whose
    // colours no draw before it changes, and some other colour is always accepted there.
    bool surelyRefused(int64_t cell, int64_t k) const;
    // The colours the reshuffle would accept at the cell now, as bits 1 to `colours`.
    uint64_t accepted(int64_t cell) const;
    bool drawFrom(size_t step);

    int64_t rows_;
    int64_t columns_;
    int64_t colours_;
    std::vector<Cell> cells_;
    // The search under way: the colour each cell has at this point of the draws (-1: no candy), the cells
    // that must take the colour k_, the cells whose draws bear on them in visit order, and for each step
    // the cells drawn before it that later draws look at.
    std::vector<int64_t> now_;
    std::vector<char> wanted_;
    int64_t k_ = 0;
    std::vector<int64_t> order_;
    std::vector<std::vector<int64_t>> seen_;
    // For each step, the colours of its seen cells from which the draws were found to fail.
    std::vector<std::unordered_set<uint64_t>> failed_;
    int64_t steps_ = 0;
    bool gaveUp_ = false;
};

}  // namespace zarvoroot
