#pragma once
// A store's entries for the cells in and around the largest board, by position in a flat table, so that
// the rules' many reads of single cells go without map look-ups. The store keeps it beside its maps and
// updates it with them; positions outside the table stay in the maps only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

template <class Entry>
class CellIndex {
  public:
    // Rows and columns 0 to kMaxBoardSide + 1: the board and the ring of cells around it.
    static constexpr int64_t kSide = kMaxBoardSide + 2;

    static bool covers(int64_t row, int64_t column) {
        return row >= 0 && row < kSide && column >= 0 && column < kSide;
    }
    // The entry at a covered position; an empty one when the cell has none.
    const Entry& at(int64_t row, int64_t column) const { return cells_[slot(row, column)]; }
    // Sets a covered position's entry; other positions are ignored.
    void set(int64_t row, int64_t column, Entry entry) {
        if (covers(row, column)) cells_[slot(row, column)] = std::move(entry);
    }
    // Takes a covered position's entry out, leaving an empty one; an empty one for other positions.
    Entry take(int64_t row, int64_t column) {
        return covers(row, column) ? std::exchange(cells_[slot(row, column)], Entry{}) : Entry{};
    }
    void clear() { cells_.fill(Entry{}); }

  private:
    static size_t slot(int64_t row, int64_t column) { return static_cast<size_t>(row * kSide + column); }

    std::array<Entry, static_cast<size_t>(kSide* kSide)> cells_{};
};

}  // namespace zarvoroot
