#pragma once
// A board position: a row and a column counted from 1 (rows of 0 and below are spawn rows above the
// board), with the cell's screen point fetched once from the board facade and kept. Positions are
// shared by reference; two positions with equal row and column name the same cell.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Math.h"

namespace zarvoroot {

// The largest board has this many rows and this many columns.
inline constexpr int64_t kMaxBoardSide = 9;

struct BoardPos {
    int64_t row = 0;
    int64_t column = 0;
    // The screen point, once fetched; never recomputed.
    std::optional<engine::Vec3> pos;

    BoardPos() = default;
    BoardPos(int64_t row, int64_t column) : row(row), column(column) {}

    // The cell's screen point, asked of g_board_interface on the first call and kept. Without a facade
    // the answer is the origin and nothing is kept.
    engine::Vec3 getPos();

    bool operator==(const BoardPos& other) const { return row == other.row && column == other.column; }
};

using BoardPosPtr = std::shared_ptr<BoardPos>;
using PosList = std::vector<BoardPosPtr>;
using PosListPtr = std::shared_ptr<PosList>;

inline BoardPosPtr makePos(int64_t row, int64_t column) {
    return std::make_shared<BoardPos>(row, column);
}

// True when both positions are given and name the same cell.
inline bool sameCell(const BoardPosPtr& a, const BoardPosPtr& b) {
    return a && b && *a == *b;
}

}  // namespace zarvoroot
