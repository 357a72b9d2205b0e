#pragma once
// Boards written as text for tests: one line per row, cells separated by spaces.
//
//   .        an empty playable cell
//   #        a hole (SOLID_NONE), no candy
//   -        a cell of type NONE, no candy
//   3        a plain candy of colour 3 (7 to 10 are collect items)
//   3h 3v 3w a horizontal stripe, vertical stripe, wrapped candy of colour 3
//   *        a colour bomb
//   3!       the candy carries its own bomb as a pending bomb; 3w!2 with the explosion count 2
//   3/r      obstacles after a slash: r rope, i ice, I double ice, s stone (./s: a stone without candy)
//
// Bomb lists print as a grid of one letter per cell (see bombText).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBarr.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBoard.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicCandy.h"

namespace zarvoroot::boardtext {

struct TextCell {
    int64_t gridType = 0;
    std::optional<int64_t> type;
    int64_t subtype = 0;
    // The explosion count of the pending bomb, when the candy carries one.
    std::optional<int64_t> pendingTime;
    std::vector<int64_t> barriers;
};

struct TextBoard {
    int64_t rows = 0;
    int64_t columns = 0;
    // cells[row - 1][column - 1]
    std::vector<std::vector<TextCell>> cells;
};

// Nothing (and a test failure naming the token) for a token outside the notation or rows of unequal length.
std::optional<TextBoard> parseBoard(std::string_view text);

// Initialises the stores with the board's size and fills them from the text. The cell grid, when given,
// is built of SOLID_LIGHT cells with the holes and NONE cells of the text.
TextBoard loadBoard(std::string_view text, LogicCandy& candy, LogicBarr* barr = nullptr,
                    LogicBoard* board = nullptr);

// The candy store in the notation above, without obstacles; "." for an empty cell.
std::string candyText(const LogicCandy& candy);

// One letter per cell: "." none, n NORMAL, h HOR, v VER, + HOR_VER, # HOR_VER_FAT, w PKG, W PKG_END,
// r RAY, F FAT_PKG, b BOMB_BEGIN, e BOMB_END, ? any other kind or a record whose position is not its key's
// cell. Keys outside the grid follow on lines of their own ("extra 0x3").
std::string bombText(const BombListPtr& list, int64_t rows, int64_t columns);

// "x" on each listed cell, "." elsewhere.
std::string cellsText(const PosList& cells, int64_t rows, int64_t columns);

// Lines trimmed, blank lines dropped, cells separated by single spaces: for writing expected grids freely.
std::string tidy(std::string_view text);

}  // namespace zarvoroot::boardtext
