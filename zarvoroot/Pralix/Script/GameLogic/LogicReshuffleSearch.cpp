#include "zarvoroot/Pralix/Script/GameLogic/LogicReshuffleSearch.h"

#include <algorithm>
#include <utility>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

namespace {

namespace st = GameConstants::SpecCandyType;

// Draws looked at in one search before it gives up and answers that no move could come.
constexpr int64_t kBudget = 200000;
// The colours of the cells a step looks back at are kept in three bits each.
constexpr int64_t kColourBits = 3;
constexpr size_t kMaxKeptCells = 64 / kColourBits;
constexpr int64_t kNoCandy = -1;

// The earlier cells a draw looks at: two to the left and two above.
constexpr int64_t kBack[4][2] = {{0, -1}, {0, -2}, {-1, 0}, {-2, 0}};

// The six pairs of cells that refuse a colour they both have, as steps from the cell drawn.
constexpr int64_t kPairs[6][4] = {{0, -2, 0, -1}, {0, -1, 0, 1}, {0, 1, 0, 2},
                                  {-1, 0, -2, 0}, {1, 0, 2, 0},  {-1, 0, 1, 0}};

}  // namespace

LogicReshuffleSearch::LogicReshuffleSearch(int64_t rows, int64_t columns, int64_t colours,
                                           std::vector<Cell> cells)
    : rows_(std::max<int64_t>(rows, 0)),
      columns_(std::max<int64_t>(columns, 0)),
      colours_(std::clamp<int64_t>(colours, 0, 62)),
      cells_(std::move(cells)) {
    cells_.resize(static_cast<size_t>(rows_ * columns_));
}

int64_t LogicReshuffleSearch::index(int64_t row, int64_t column) const {
    return (row - 1) * columns_ + (column - 1);
}

const LogicReshuffleSearch::Cell* LogicReshuffleSearch::cell(int64_t row, int64_t column) const {
    if (row < 1 || row > rows_ || column < 1 || column > columns_) return nullptr;
    return &cells_[static_cast<size_t>(index(row, column))];
}

bool LogicReshuffleSearch::couldLineUp() {
    steps_ = 0;
    gaveUp_ = false;
    const int64_t neighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int64_t r = 1; r <= rows_; ++r)
        for (int64_t c = 1; c <= columns_; ++c)
            for (const auto& [dr, dc] : neighbours) {
                if (linesUp(r, c, r + dr, c + dc)) return true;
                if (gaveUp_) return false;
            }
    return false;
}

bool LogicReshuffleSearch::linesUp(int64_t fromRow, int64_t fromColumn, int64_t toRow, int64_t toColumn) {
    const Cell* from = cell(fromRow, fromColumn);
    const Cell* to = cell(toRow, toColumn);
    if (!from || !to || !from->swappable || !to->swappable) return false;
    // Two specials, or a colour bomb, are a move or none whatever the colours.
    const bool special = from->subtype != st::NORMAL && to->subtype != st::NORMAL;
    if (special || from->subtype == st::RAY || to->subtype == st::RAY) return false;
    // The cell whose candy stands at (r, c) once the two are swapped.
    auto source = [&](int64_t r, int64_t c) -> std::pair<int64_t, int64_t> {
        if (r == toRow && c == toColumn) return {fromRow, fromColumn};
        if (r == fromRow && c == fromColumn) return {toRow, toColumn};
        return {r, c};
    };
    for (const auto& [dr, dc] : {std::pair<int64_t, int64_t>{0, 1}, {1, 0}})
        for (int64_t start = -2; start <= 0; ++start) {
            std::vector<int64_t> redrawn;
            bool fixedSet = false, open = true;
            int64_t fixed = 0;
            for (int64_t i = start; i < start + 3 && open; ++i) {
                auto [r, c] = source(toRow + dr * i, toColumn + dc * i);
                const Cell* in = cell(r, c);
                if (!in || !in->stored) {
                    open = false;
                } else if (in->redrawn) {
                    redrawn.push_back(index(r, c));
                } else if (fixedSet && in->type != fixed) {
                    open = false;
                } else {
                    fixedSet = true;
                    fixed = in->type;
                }
            }
            if (!open) continue;
            // Three candies that keep their colours: the line is there whatever is drawn.
            if (redrawn.empty()) return true;
            for (int64_t k = 1; k <= colours_; ++k)
                if ((!fixedSet || k == fixed) && canDraw(redrawn, k)) return true;
        }
    return false;
}

uint64_t LogicReshuffleSearch::accepted(int64_t at) const {
    const int64_t r = at / columns_ + 1, c = at % columns_ + 1;
    auto colourAt = [&](int64_t rr, int64_t cc) {
        return cell(rr, cc) ? now_[static_cast<size_t>(index(rr, cc))] : kNoCandy;
    };
    uint64_t refused = 0;
    for (const auto& p : kPairs) {
        const int64_t one = colourAt(r + p[0], c + p[1]);
        if (one >= 1 && one <= colours_ && one == colourAt(r + p[2], c + p[3])) refused |= uint64_t{1} << one;
    }
    const uint64_t all = ((uint64_t{1} << (colours_ + 1)) - 1) & ~uint64_t{1};
    // When every colour is refused, the draw takes whatever colour comes.
    return (all & ~refused) ? all & ~refused : all;
}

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
    for (int64_t m = 1; m <= colours_; ++m)
        if (m != k && !pairHolds(m, false)) return true;
    return false;
}

bool LogicReshuffleSearch::canDraw(const std::vector<int64_t>& cells, int64_t k) {
    const size_t count = cells_.size();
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
        for (const auto& [dr, dc] : kBack) {
            const Cell* in = cell(r + dr, c + dc);
            const int64_t i = index(r + dr, c + dc);
            if (!in || !in->redrawn || bears[static_cast<size_t>(i)]) continue;
            bears[static_cast<size_t>(i)] = 1;
            open.push_back(i);
        }
    }
    order_.clear();
    for (size_t i = 0; i < count; ++i)
        if (bears[i]) order_.push_back(static_cast<int64_t>(i));
    // Before each step, the cells already drawn that this or a later draw looks back at.
    std::vector<size_t> lastLook(count, 0);
    for (size_t step = 0; step < order_.size(); ++step) {
        const int64_t r = order_[step] / columns_ + 1, c = order_[step] % columns_ + 1;
        for (const auto& [dr, dc] : kBack)
            if (const Cell* in = cell(r + dr, c + dc); in && in->redrawn)
                lastLook[static_cast<size_t>(index(r + dr, c + dc))] = step;
    }
    seen_.assign(order_.size() + 1, {});
    for (size_t step = 0; step < order_.size(); ++step)
        for (size_t before = 0; before < step; ++before)
            if (lastLook[static_cast<size_t>(order_[before])] >= step) seen_[step].push_back(order_[before]);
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
    const bool keep = seen.size() <= kMaxKeptCells && colours_ < (int64_t{1} << kColourBits);
    uint64_t key = 0;
    if (keep) {
        for (int64_t i : seen)
            key = (key << kColourBits) | static_cast<uint64_t>(now_[static_cast<size_t>(i)]);
        if (failed_[step].count(key)) return false;
    }
    const int64_t at = order_[step];
    const int64_t old = now_[static_cast<size_t>(at)];
    const uint64_t allowed = accepted(at);
    bool found = false;
    if (wanted_[static_cast<size_t>(at)]) {
        if (allowed & (uint64_t{1} << k_)) {
            now_[static_cast<size_t>(at)] = k_;
            found = drawFrom(step + 1);
        }
    } else {
        // Colours other than k first: a k here could only refuse k to a wanted cell.
        for (int64_t pass = 0; pass < 2 && !found && !gaveUp_; ++pass)
            for (int64_t m = 1; m <= colours_ && !found && !gaveUp_; ++m) {
                if ((m == k_) != (pass == 1) || !(allowed & (uint64_t{1} << m))) continue;
                now_[static_cast<size_t>(at)] = m;
                found = drawFrom(step + 1);
            }
    }
    now_[static_cast<size_t>(at)] = old;
    if (!found && keep && !gaveUp_) failed_[step].insert(key);
    return found;
}

}  // namespace zarvoroot
