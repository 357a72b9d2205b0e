/*
 * Searches the draws of a reshuffle by backtracking, first for one reshuffle and then, if asked,
 * for a series. Both searches start from the lines that allLines builds. For one reshuffle,
 * linesUp tries colours through canDraw, which sets up the shared state (now_, wanted_, order_,
 * seen_, failed_) for the recursive drawFrom. For a series, reach lists whole colourings, one
 * reshuffle per round. Both ask accepted which colours a cell can take, so now_ must hold the
 * board as it stands at that draw.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicReshuffleSearch.h"

#include <algorithm>
#include <utility>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

namespace {

namespace st = GameConstants::SpecCandyType;

// Draws looked at in one search before it gives up and answers that no move could come.
constexpr int64_t kBudget = 200000;
// Draws looked at over a whole series of reshuffles before the search gives up.
constexpr int64_t kSeriesBudget = 300000;
// The colours of the cells a step looks back at are kept in three bits each.
constexpr int64_t kColourBits = 3;
// At 3 bits a cell, 64 / 3 gives 21 cells, which fill 63 bits of the key in drawFrom.
constexpr size_t kMaxKeptCells = 64 / kColourBits;
// Outside the range 1 to colours_, so accepted does not take an empty cell for half of a pair.
constexpr int64_t kNoCandy = -1;

// The earlier cells a draw looks at: two to the left and two above.
constexpr int64_t kBack[4][2] = {{0, -1}, {0, -2}, {-1, 0}, {-2, 0}};

// The six pairs of cells that refuse a colour they both have, as steps from the cell drawn.
constexpr int64_t kPairs[6][4] = {{0, -2, 0, -1}, {0, -1, 0, 1}, {0, 1, 0, 2},
                                  {-1, 0, -2, 0}, {1, 0, 2, 0},  {-1, 0, 1, 0}};

}  // namespace

// The limit of 62 keeps the shift by colours_ + 1 in accepted at 63 or less, the most a 64-bit
// value allows.
LogicReshuffleSearch::LogicReshuffleSearch(int64_t rows, int64_t columns, int64_t colours,
                                           std::vector<Cell> cells)
    : rows_(std::max<int64_t>(rows, 0)),
      columns_(std::max<int64_t>(columns, 0)),
      colours_(std::clamp<int64_t>(colours, 0, 62)),
      cells_(std::move(cells)) {
    // A short list is filled up with default cells, which hold no candy, and a long one is cut, so
    // the index of any cell on the board is a valid subscript.
    cells_.resize(static_cast<size_t>(rows_ * columns_));
}

// Rows and columns count from 1. With 9 columns, row 2, column 3 gives 1 * 9 + 2 = 11, and the way
// back is 11 / 9 + 1 = 2 and 11 % 9 + 1 = 3. Positions off the board are not refused here; cell
// does that.
int64_t LogicReshuffleSearch::index(int64_t row, int64_t column) const {
    return (row - 1) * columns_ + (column - 1);
}

const LogicReshuffleSearch::Cell* LogicReshuffleSearch::cell(int64_t row, int64_t column) const {
    if (row < 1 || row > rows_ || column < 1 || column > columns_) return nullptr;
    return &cells_[static_cast<size_t>(index(row, column))];
}

bool LogicReshuffleSearch::couldLineUp() {
    // One budget covers all the lines together, so the count starts here and not in canDraw.
    steps_ = 0;
    gaveUp_ = false;
    for (const Line& line : allLines()) {
        if (linesUp(line)) return true;
        // Once the budget is spent, drawFrom fails at its next call, so the other lines are not
        // tried. gaveUp() tells this false from a proven one.
        if (gaveUp_) return false;
    }
    return false;
}

std::vector<LogicReshuffleSearch::Line> LogicReshuffleSearch::allLines() const {
    std::vector<Line> lines;
    // Each pair of neighbours is taken in both directions, because addLines looks only at lines
    // through the cell moved to. Steps off the board are dropped there.
    const int64_t neighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int64_t r = 1; r <= rows_; ++r)
        for (int64_t c = 1; c <= columns_; ++c)
            for (const auto& [dr, dc] : neighbours) addLines(r, c, r + dr, c + dc, lines);
    return lines;
}

void LogicReshuffleSearch::addLines(int64_t fromRow, int64_t fromColumn, int64_t toRow, int64_t toColumn,
                                    std::vector<Line>& out) const {
    const Cell* from = cell(fromRow, fromColumn);
    const Cell* to = cell(toRow, toColumn);
    if (!from || !to || !from->swappable || !to->swappable) return;
    // Two specials, or a colour bomb, are a move or none whatever the colours.
    const bool special = from->subtype != st::NORMAL && to->subtype != st::NORMAL;
    if (special || from->subtype == st::RAY || to->subtype == st::RAY) return;
    // The cell whose candy stands at (r, c) once the two are swapped.
    auto source = [&](int64_t r, int64_t c) -> std::pair<int64_t, int64_t> {
        if (r == toRow && c == toColumn) return {fromRow, fromColumn};
        if (r == fromRow && c == fromColumn) return {toRow, toColumn};
        return {r, c};
    };
    // In each direction three windows hold the destination: for column 4, start -2 covers columns
    // 2 to 4, -1 covers 3 to 5 and 0 covers 4 to 6.
    for (const auto& [dr, dc] : {std::pair<int64_t, int64_t>{0, 1}, {1, 0}})
        for (int64_t start = -2; start <= 0; ++start) {
            Line line;
            bool open = true;
            for (int64_t i = start; i < start + 3 && open; ++i) {
                // The reshuffle comes before the swap, so the line records the cell where a candy
                // gets its colour, not the one it is moved to.
                auto [r, c] = source(toRow + dr * i, toColumn + dc * i);
                const Cell* in = cell(r, c);
                if (!in || !in->stored) {
                    open = false;
                } else if (in->redrawn) {
                    line.redrawn.push_back(index(r, c));
                } else if (line.fixedSet && in->type != line.fixed) {
                    // Two kept candies of different colours: no draw can make this line one
                    // colour.
                    open = false;
                } else {
                    line.fixedSet = true;
                    line.fixed = in->type;
                }
            }
            if (open) out.push_back(std::move(line));
        }
}

bool LogicReshuffleSearch::linesUp(const Line& line) {
    // Three candies that keep their colours: the line is there whatever is drawn.
    if (line.redrawn.empty()) return true;
    // A fixed type outside 1 to colours_ matches no k, so such a line fails without a search.
    for (int64_t k = 1; k <= colours_; ++k)
        if ((!line.fixedSet || k == line.fixed) && canDraw(line.redrawn, k)) return true;
    return false;
}

void LogicReshuffleSearch::setColourBombCell(int64_t row, int64_t column) {
    if (!cell(row, column)) return;
    bombCell_ = index(row, column);
    // A full copy of the board, so that it can trade places with cells_ for the reshuffles after
    // the bomb appears.
    bombedCells_ = cells_;
    Cell& bomb = bombedCells_[static_cast<size_t>(bombCell_)];
    bomb.stored = true;
    bomb.redrawn = false;
    // Type 0 lies below the drawn colours, and the subtype RAY makes addLines turn down swaps of
    // this cell.
    bomb.type = 0;
    bomb.subtype = st::RAY;
}

std::vector<int64_t> LogicReshuffleSearch::bearingCells(const std::vector<Line>& lines) const {
    std::vector<char> bears(cells_.size(), 0);
    std::vector<int64_t> open;
    for (const Line& line : lines)
        for (int64_t at : line.redrawn)
            if (!bears[static_cast<size_t>(at)]) {
                bears[static_cast<size_t>(at)] = 1;
                open.push_back(at);
            }
    // Cells on all four sides are followed, not just the earlier ones as in canDraw: a later cell
    // still shows the colour that the reshuffle before gave it. Any re-coloured cell that accepted
    // reads for a bearing cell is thus bearing itself.
    const int64_t near[8][2] = {{0, -2}, {0, -1}, {0, 1}, {0, 2}, {-2, 0}, {-1, 0}, {1, 0}, {2, 0}};
    while (!open.empty()) {
        const int64_t at = open.back();
        open.pop_back();
        const int64_t r = at / columns_ + 1, c = at % columns_ + 1;
        for (const auto& [dr, dc] : near) {
            const Cell* in = cell(r + dr, c + dc);
            if (!in || !in->redrawn || bears[static_cast<size_t>(index(r + dr, c + dc))]) continue;
            bears[static_cast<size_t>(index(r + dr, c + dc))] = 1;
            open.push_back(index(r + dr, c + dc));
        }
    }
    std::vector<int64_t> cells;
    // The scan gives the cells in rising order, the visiting order that reach relies on.
    for (size_t i = 0; i < bears.size(); ++i)
        if (bears[i]) cells.push_back(static_cast<int64_t>(i));
    return cells;
}

bool LogicReshuffleSearch::linedUp(const std::vector<Line>& lines) const {
    for (const Line& line : lines) {
        if (line.redrawn.empty()) return true;
        // With no kept candy in the line, the first re-coloured cell sets the colour the others
        // must match.
        const int64_t k = line.fixedSet ? line.fixed : now_[static_cast<size_t>(line.redrawn.front())];
        bool same = true;
        for (int64_t at : line.redrawn) same = same && now_[static_cast<size_t>(at)] == k;
        if (same) return true;
    }
    return false;
}

bool LogicReshuffleSearch::couldLineUpInSomeReshuffles() {
    if (couldLineUp()) return true;
    if (gaveUp_) return false;
    const std::vector<Line> lines = allLines();
    std::vector<Line> bombedLines;
    if (bombCell_ >= 0) {
        // allLines reads the board through cells_, so the board with the bomb is put there for the
        // call and taken out again.
        std::swap(cells_, bombedCells_);
        bombedLines = allLines();
        std::swap(cells_, bombedCells_);
    }
    const std::vector<int64_t> order = bearingCells(lines);
    // No line has a re-coloured cell, so further reshuffles cannot change the answer found above.
    if (order.empty()) return false;
    // A colouring: the colours of the bearing cells, then whether the colour bomb is there.
    std::vector<int64_t> base(cells_.size(), kNoCandy);
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].stored) base[i] = cells_[i].type;
    std::string first;
    for (int64_t at : order) first.push_back(static_cast<char>(base[static_cast<size_t>(at)]));
    first.push_back(0);
    // A colouring is entered only once and their number is finite, so the rounds below would end
    // even without the budget.
    seenColourings_ = {first};
    steps_ = 0;
    std::vector<std::string> open = {first};
    // Each round is one reshuffle: open holds the colourings first reached by the round before,
    // and next gathers those for the round after.
    while (!open.empty()) {
        std::vector<std::string> next;
        for (const std::string& from : open) {
            const char bombed = from.back();
            now_ = base;
            for (size_t i = 0; i < order.size(); ++i) now_[static_cast<size_t>(order[i])] = from[i];
            if (bombed) std::swap(cells_, bombedCells_);
            // Replaces the colour recorded at this cell before it became the bomb; accepted
            // ignores 0 when it looks for pairs.
            if (bombed) now_[static_cast<size_t>(bombCell_)] = 0;
            const bool found = reach(order, 0, bombed ? bombedLines : lines, bombed, next);
            // Swapped back before either return below, so cells_ is again the board without the
            // bomb when the method ends.
            if (bombed) std::swap(cells_, bombedCells_);
            if (found) return true;
            if (gaveUp_) return false;
        }
        open = std::move(next);
    }
    return false;
}

// Tries every accepted colour at each cell in turn, so each full pass through order is one
// possible outcome of the whole reshuffle.
bool LogicReshuffleSearch::reach(const std::vector<int64_t>& order, size_t step,
                                 const std::vector<Line>& lines, char bombed,
                                 std::vector<std::string>& next) {
    if (++steps_ > kSeriesBudget) {
        gaveUp_ = true;
        return false;
    }
    if (step == order.size()) {
        if (linedUp(lines)) return true;
        // A reshuffle that leaves no move makes its colour bomb.
        std::string colouring;
        for (int64_t at : order) colouring.push_back(static_cast<char>(now_[static_cast<size_t>(at)]));
        colouring.push_back(static_cast<char>(bombed || bombCell_ >= 0));
        if (seenColourings_.insert(colouring).second) next.push_back(std::move(colouring));
        return false;
    }
    const int64_t at = order[step];
    // order was built on the board without the bomb, so it may hold the bomb's cell, which is no
    // longer drawn once the bomb is there.
    if (!cells_[static_cast<size_t>(at)].redrawn) return reach(order, step + 1, lines, bombed, next);
    const int64_t old = now_[static_cast<size_t>(at)];
    const uint64_t allowed = accepted(at);
    bool found = false;
    for (int64_t m = 1; m <= colours_ && !found && !gaveUp_; ++m) {
        if (!(allowed & (uint64_t{1} << m))) continue;
        now_[static_cast<size_t>(at)] = m;
        found = reach(order, step + 1, lines, bombed, next);
    }
    // When an earlier cell tries its next colour, this one must show its old colour again, since
    // it is drawn later.
    now_[static_cast<size_t>(at)] = old;
    return found;
}

uint64_t LogicReshuffleSearch::accepted(int64_t at) const {
    const int64_t r = at / columns_ + 1, c = at % columns_ + 1;
    auto colourAt = [&](int64_t rr, int64_t cc) {
        return cell(rr, cc) ? now_[static_cast<size_t>(index(rr, cc))] : kNoCandy;
    };
    uint64_t refused = 0;
    // now_ has new colours before the cell and old ones after it. If the two cells to the left
    // both hold 3, bit 3 is refused.
    for (const auto& p : kPairs) {
        const int64_t one = colourAt(r + p[0], c + p[1]);
        if (one >= 1 && one <= colours_ && one == colourAt(r + p[2], c + p[3])) refused |= uint64_t{1} << one;
    }
    // With 5 colours this is (1 << 6) - 1 = 63 without bit 0, so 62, which is bits 1 to 5. With 3
    // refused, 62 & ~8 = 54 leaves 1, 2, 4 and 5.
    const uint64_t all = ((uint64_t{1} << (colours_ + 1)) - 1) & ~uint64_t{1};
    // When every colour is refused, the draw takes whatever colour comes.
    return (all & ~refused) ? all & ~refused : all;
}

// A cheap test made before the search; it reads wanted_ and k_, so canDraw must set them first.
bool LogicReshuffleSearch::surelyRefused(int64_t at, int64_t k) const {
    const int64_t r = at / columns_ + 1, c = at % columns_ + 1;
    // What a cell may hold when the cell `at` is drawn: its own colour when no draw before changes it,
    // k when it is drawn k before, anything when it is drawn before with no colour asked of it.
    auto mayHold = [&](int64_t rr, int64_t cc, int64_t colour, bool surely) {
        const Cell* in = cell(rr, cc);
        if (!in || !in->stored) return false;
        const int64_t i = index(rr, cc);
        if (!in->redrawn || i > at) return in->type == colour;
        if (wanted_[static_cast<size_t>(i)]) return colour == k_;
        return !surely;
    };
    auto pairHolds = [&](int64_t colour, bool surely) {
        for (const auto& p : kPairs)
            if (mayHold(r + p[0], c + p[1], colour, surely) && mayHold(r + p[2], c + p[3], colour, surely))
                return true;
        return false;
    };
    if (!pairHolds(k, true)) return false;
    // A sure pair of k is not enough: if the other colours were all refused too, the draw could
    // take any colour, k included. One colour that no pair could possibly hold rules that out.
    for (int64_t m = 1; m <= colours_; ++m)
        if (m != k && !pairHolds(m, false)) return true;
    return false;
}

bool LogicReshuffleSearch::canDraw(const std::vector<int64_t>& cells, int64_t k) {
    const size_t count = cells_.size();
    // Filled afresh for each line and colour, so that each attempt starts from the board's own
    // colours.
    now_.assign(count, kNoCandy);
    for (size_t i = 0; i < count; ++i)
        if (cells_[i].stored) now_[i] = cells_[i].type;
    wanted_.assign(count, 0);
    for (int64_t at : cells) wanted_[static_cast<size_t>(at)] = 1;
    k_ = k;
    for (int64_t at : cells)
        if (surelyRefused(at, k)) return false;

    // The draws that bear on the wanted cells: those a wanted cell looks back at, and so on.
    std::vector<char> bears(count, 0);
    std::vector<int64_t> open(cells.begin(), cells.end());
    for (int64_t at : cells) bears[static_cast<size_t>(at)] = 1;
    while (!open.empty()) {
        const int64_t at = open.back();
        open.pop_back();
        const int64_t r = at / columns_ + 1, c = at % columns_ + 1;
        // Looking back is enough: cells after the one drawn still have their old colours, which no
        // draw so far has touched.
        for (const auto& [dr, dc] : kBack) {
            const Cell* in = cell(r + dr, c + dc);
            const int64_t i = index(r + dr, c + dc);
            if (!in || !in->redrawn || bears[static_cast<size_t>(i)]) continue;
            bears[static_cast<size_t>(i)] = 1;
            open.push_back(i);
        }
    }
    order_.clear();
    // The rising scan puts the draws in the order the reshuffle makes them.
    for (size_t i = 0; i < count; ++i)
        if (bears[i]) order_.push_back(static_cast<int64_t>(i));
    // Before each step, the cells already drawn that this or a later draw looks back at.
    std::vector<size_t> lastLook(count, 0);
    // Steps run upwards, so the last value written for a cell is the latest draw that looks at it.
    for (size_t step = 0; step < order_.size(); ++step) {
        const int64_t r = order_[step] / columns_ + 1, c = order_[step] % columns_ + 1;
        for (const auto& [dr, dc] : kBack)
            if (const Cell* in = cell(r + dr, c + dc); in && in->redrawn)
                lastLook[static_cast<size_t>(index(r + dr, c + dc))] = step;
    }
    seen_.assign(order_.size() + 1, {});
    // If columns 1 to 4 of a single row are drawn, column 3 is the last to look at column 1, so
    // the step of column 4 keeps only columns 2 and 3.
    for (size_t step = 0; step < order_.size(); ++step)
        for (size_t before = 0; before < step; ++before)
            if (lastLook[static_cast<size_t>(order_[before])] >= step) seen_[step].push_back(order_[before]);
    // A failure holds only for these wanted cells and this k, so none is carried over to the next
    // call.
    failed_.assign(order_.size() + 1, {});
    return drawFrom(0);
}

bool LogicReshuffleSearch::drawFrom(size_t step) {
    if (step == order_.size()) return true;
    if (++steps_ > kBudget) {
        gaveUp_ = true;
        return false;
    }
    const std::vector<int64_t>& seen = seen_[step];
    // Three bits hold colours up to 7. With more colours or too many cells the search runs the
    // same way, but may repeat work.
    const bool keep = seen.size() <= kMaxKeptCells && colours_ < (int64_t{1} << kColourBits);
    uint64_t key = 0;
    if (keep) {
        // Seen colours 2 and 5 give (2 << 3) | 5 = 21. Keys are compared only within one step,
        // where the seen cells are the same.
        for (int64_t i : seen)
            key = (key << kColourBits) | static_cast<uint64_t>(now_[static_cast<size_t>(i)]);
        // The draws from here on depend only on the seen cells and on colours that are fixed for
        // this call, so the same key must fail again.
        if (failed_[step].count(key)) return false;
    }
    const int64_t at = order_[step];
    const int64_t old = now_[static_cast<size_t>(at)];
    const uint64_t allowed = accepted(at);
    bool found = false;
    if (wanted_[static_cast<size_t>(at)]) {
        // A wanted cell has one choice; when k_ is refused, the search goes back to change an
        // earlier draw.
        if (allowed & (uint64_t{1} << k_)) {
            now_[static_cast<size_t>(at)] = k_;
            found = drawFrom(step + 1);
        }
    } else {
        // Colours other than k first: a k here could only refuse k to a wanted cell.
        for (int64_t pass = 0; pass < 2 && !found && !gaveUp_; ++pass)
            for (int64_t m = 1; m <= colours_ && !found && !gaveUp_; ++m) {
                // With k_ = 3 and 5 colours, the first pass tries 1, 2, 4 and 5, and the second
                // tries 3.
                if ((m == k_) != (pass == 1) || !(allowed & (uint64_t{1} << m))) continue;
                now_[static_cast<size_t>(at)] = m;
                found = drawFrom(step + 1);
            }
    }
    now_[static_cast<size_t>(at)] = old;
    // A branch cut short by the budget has not been shown to fail, so it is not recorded.
    if (!found && keep && !gaveUp_) failed_[step].insert(key);
    return found;
}

}  // namespace zarvoroot
