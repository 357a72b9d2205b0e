#pragma once
// Whether the draws of a reshuffle could leave a board with a move. A reshuffle gives the plain untied
// candies new colours in row order, each colour drawn until it makes no line of three with the candies
// there at that moment: the cells before it with their new colours, the cells after it with their old
// ones; when every colour would make a line, any colour may come. The search looks for one series of
// such draws after which a swap lines up three candies of one colour: for every swap and every line
// through the cell the moved candy comes to, it tries to draw that colour for the line's re-coloured
// candies, going back over the earlier draws that bear on them. A board still without a move after one
// reshuffle is reshuffled again where nothing else can end the game, so the search also follows series
// of reshuffles: every colouring that the draws can reach from the colouring before, from the board's
// own on, for the candies whose colours can ever bear on a line.
#include <cstdint>
#include <string>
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
    // The cell whose candy a reshuffle that leaves no move turns into a colour bomb; the reshuffles after
    // it draw no colour there, and its colour lines up with none.
    void setColourBombCell(int64_t row, int64_t column);
    // True when some series of reshuffles, each drawing as above from the colours the one before left,
    // leaves a swap that lines up three candies. False when none does, and when the search has taken its
    // whole budget of steps without finding one.
    bool couldLineUpInSomeReshuffles();
    bool gaveUp() const { return gaveUp_; }

  private:
    // A line of three cells that a swap could fill with one colour: its re-coloured cells, and the colour
    // of its other cells when it has any.
    struct Line {
        std::vector<int64_t> redrawn;
        bool fixedSet = false;
        int64_t fixed = 0;
    };
    // Cells are numbered row by row from 0, in the order the reshuffle visits them.
    int64_t index(int64_t row, int64_t column) const;
    const Cell* cell(int64_t row, int64_t column) const;
    // The candy from `from` moved onto `to`: the lines through `to` whose candies could share a colour.
    void addLines(int64_t fromRow, int64_t fromColumn, int64_t toRow, int64_t toColumn,
                  std::vector<Line>& out) const;
    // The lines of every swap of the board, in the order of the swaps.
    std::vector<Line> allLines() const;
    // Whether the draws of one reshuffle can give the line one colour.
    bool linesUp(const Line& line);
    // The re-coloured cells whose colours can ever bear on a line: those of a line, and every re-coloured
    // cell within two cells of one of them in its row or column, and so on.
    std::vector<int64_t> bearingCells(const std::vector<Line>& lines) const;
    // Whether the colours in now_ line up one of the lines.
    bool linedUp(const std::vector<Line>& lines) const;
    // The colourings one reshuffle can reach from now_ at the cells `order` from `step` on; a colouring that
    // lines up returns true, the others are kept in `next` when not yet seen.
    bool reach(const std::vector<int64_t>& order, size_t step, const std::vector<Line>& lines, char bombed,
               std::vector<std::string>& next);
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
    // The reshuffles' colour bomb, -1 when a reshuffle makes none; the board once it is there.
    int64_t bombCell_ = -1;
    std::vector<Cell> bombedCells_;
    // The colourings of the bearing cells seen in the series, each with whether the colour bomb is there.
    std::unordered_set<std::string> seenColourings_;
};

}  // namespace zarvoroot
