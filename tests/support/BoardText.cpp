/*
 * Reads boards written as text into candies, obstacles and grid types, and prints candies, bombs
 * and cell lists back in the same layout, so that a test can compare strings. Text is split into
 * lines and words, each word is parsed as one cell, and loadBoard applies the cells to the logic
 * objects it is given. Board positions count from 1 and the vectors from 0, hence the r - 1 and c
 * - 1. The printers and tidy end in joinRows, which gives them the same spacing.
 */
#include "BoardText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>

#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"

namespace zarvoroot::boardtext {

namespace gc = GameConstants;

namespace {

// Any run of spaces separates two words and blank lines give no row, so a board may be indented
// and start on a line of its own.
std::vector<std::vector<std::string>> tokens(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        std::string word;
        while (words >> word) row.push_back(word);
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

// A token is a candy or a grid mark, then optionally a slash and obstacle marks. "3h!2/ri" gives
// type 3 with a horizontal stripe, a pending time of 2, and the barriers ROPE and ICE_1 in that
// order.
std::optional<TextCell> parseCell(const std::string& token) {
    TextCell cell;
    cell.gridType = gc::gridtype::SOLID_LIGHT;
    std::string_view rest = token;
    size_t slash = rest.find('/');
    std::string_view obstacles = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
    // Without a slash the length is npos, which keeps the whole token.
    rest = rest.substr(0, slash);
    for (char mark : obstacles) {
        switch (mark) {
            case 'r':
                cell.barriers.push_back(gc::BarrierType::ROPE);
                break;
            case 'i':
                cell.barriers.push_back(gc::BarrierType::ICE_1);
                break;
            case 'I':
                cell.barriers.push_back(gc::BarrierType::ICE_2);
                break;
            case 's':
                cell.barriers.push_back(gc::BarrierType::STONE);
                break;
            default:
                return std::nullopt;
        }
    }
    // The obstacles read above stay in the cell, so "./s" is a stone without a candy. The type
    // stays unset, which tells loadBoard to place none.
    if (rest == ".") return cell;
    if (rest == "#") {
        cell.gridType = gc::gridtype::SOLID_NONE;
        return cell;
    }
    if (rest == "-") {
        cell.gridType = gc::gridtype::NONE;
        return cell;
    }
    size_t i = 0;
    if (!rest.empty() && rest[0] == '*') {
        cell.type = gc::candytype::CANDY_TYPE_UNDEFINE;
        cell.subtype = gc::SpecCandyType::RAY;
        i = 1;
    } else {
        int64_t colour = 0;
        // The cast is needed because isdigit is undefined for negative char values.
        while (i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i])))
            colour = colour * 10 + (rest[i++] - '0');
        // No digit was read, which rejects a kind without a colour, such as "h", and also a token
        // with nothing before its slash.
        if (i == 0) return std::nullopt;
        cell.type = colour;
        cell.subtype = gc::SpecCandyType::NORMAL;
        if (i < rest.size() && std::string_view("hvw").find(rest[i]) != std::string_view::npos) {
            cell.subtype = rest[i] == 'h'   ? gc::SpecCandyType::HORIZONTAL_STRIPE
                           : rest[i] == 'v' ? gc::SpecCandyType::VERTICAL_STRIPE
                                            : gc::SpecCandyType::PACKING;
            ++i;
        }
    }
    if (i < rest.size() && rest[i] == '!') {
        ++i;
        int64_t count = 0;
        bool digits = false;
        while (i < rest.size() && std::isdigit(static_cast<unsigned char>(rest[i]))) {
            count = count * 10 + (rest[i++] - '0');
            digits = true;
        }
        // A bare "!" means 1, while "!0" stores a time of 0, which is not the same as having none.
        cell.pendingTime = digits ? count : 1;
    }
    // Anything left over makes the token bad, as the second letter in "3hv" does.
    if (i != rest.size()) return std::nullopt;
    return cell;
}

std::string candyToken(const BeanCandyInfo& candy) {
    std::string token;
    if (candy.subtype == gc::SpecCandyType::RAY) {
        // A ray that carries a colour prints as, say, "3*". That form is for output only, since
        // parseCell takes a ray as "*" alone.
        token = candy.type == gc::candytype::CANDY_TYPE_UNDEFINE ? "*" : std::to_string(candy.type) + "*";
    } else {
        token = std::to_string(candy.type);
        if (candy.subtype == gc::SpecCandyType::HORIZONTAL_STRIPE) token += "h";
        if (candy.subtype == gc::SpecCandyType::VERTICAL_STRIPE) token += "v";
        if (candy.subtype == gc::SpecCandyType::PACKING) token += "w";
        // A kind outside the known range stays visible as a question mark instead of passing for a
        // normal candy.
        if (candy.subtype < gc::SpecCandyType::NORMAL || candy.subtype > gc::SpecCandyType::RAY) token += "?";
    }
    if (candy.bombInfo) {
        token += "!";
        // A time of 1 is left out, which matches how parseCell reads a bare "!".
        if (candy.bombInfo->bombTime != 1) token += std::to_string(candy.bombInfo->bombTime);
    }
    return token;
}

char bombLetter(int64_t type) {
    namespace bt = gc::BombType;
    switch (type) {
        case bt::NORMAL:
            return 'n';
        case bt::HOR:
            return 'h';
        case bt::VER:
            return 'v';
        case bt::HOR_VER:
            return '+';
        case bt::HOR_VER_FAT:
            return '#';
        case bt::PKG:
            return 'w';
        case bt::PKG_END:
            return 'W';
        case bt::RAY:
            return 'r';
        case bt::FAT_PKG:
            return 'F';
        case bt::BOMB_BEGIN:
            return 'b';
        case bt::BOMB_END:
            return 'e';
        default:
            return '?';
    }
}

// The bomb a candy of that kind sets off: its line, its square, its colour or just itself.
int64_t ownBombType(int64_t subtype) {
    namespace bt = gc::BombType;
    switch (subtype) {
        case gc::SpecCandyType::HORIZONTAL_STRIPE:
            return bt::HOR;
        case gc::SpecCandyType::VERTICAL_STRIPE:
            return bt::VER;
        case gc::SpecCandyType::PACKING:
            return bt::PKG;
        case gc::SpecCandyType::RAY:
            return bt::RAY;
        default:
            return bt::NORMAL;
    }
}

// Puts one space between cells and a line break after every row, the last one included; an empty
// grid gives empty text.
std::string joinRows(const std::vector<std::vector<std::string>>& grid) {
    std::string out;
    for (const auto& row : grid) {
        for (size_t c = 0; c < row.size(); ++c) out += (c ? " " : "") + row[c];
        out += "\n";
    }
    return out;
}

}  // namespace

// Bad text is also recorded as a test failure, so the test fails even if the caller goes on. Text
// without any words is no failure and gives a board of 0 by 0.
std::optional<TextBoard> parseBoard(std::string_view text) {
    TextBoard board;
    for (const auto& row : tokens(text)) {
        std::vector<TextCell> cells;
        for (const auto& token : row) {
            auto cell = parseCell(token);
            if (!cell) {
                ADD_FAILURE() << "board text: bad cell \"" << token << "\"";
                return std::nullopt;
            }
            cells.push_back(*cell);
        }
        // Each row is measured against the first, so the column count taken from the first row
        // below holds for all of them.
        if (!board.cells.empty() && cells.size() != board.cells.front().size()) {
            ADD_FAILURE() << "board text: rows of unequal length";
            return std::nullopt;
        }
        board.cells.push_back(std::move(cells));
    }
    board.rows = static_cast<int64_t>(board.cells.size());
    board.columns = board.cells.empty() ? 0 : static_cast<int64_t>(board.cells.front().size());
    return board;
}

TextBoard loadBoard(std::string_view text, LogicCandy& candy, LogicBarr* barr, LogicBoard* board) {
    // After bad text the objects are set up as an empty board, with the failure already recorded
    // by parseBoard.
    TextBoard parsed = parseBoard(text).value_or(TextBoard{});
    candy.clearAll();
    candy.init(parsed.rows, parsed.columns);
    // Without a barr or a board, the obstacles or grid types of the text are left out of the
    // loading, though the returned board still has them.
    if (barr) barr->init(parsed.rows, parsed.columns);
    if (board) {
        board->clear();
        board->init(parsed.rows, parsed.columns);
        board->initBoard(parsed.rows, parsed.columns, gc::gridtype::SOLID_LIGHT);
    }
    for (int64_t r = 1; r <= parsed.rows; ++r)
        for (int64_t c = 1; c <= parsed.columns; ++c) {
            const TextCell& cell = parsed.cells[r - 1][c - 1];
            if (board) board->setType(r, c, cell.gridType);
            if (barr)
                for (int64_t layer : cell.barriers) barr->addBarrier(r, c, layer);
            // Grid type and barriers are set before this, so a cell without a candy still gets
            // them.
            if (!cell.type) continue;
            candy.setCandyByType(*cell.type, cell.subtype, r, c);
            // Tests whether a time was given, not its value, so "3!0" still gets a bomb with time
            // 0.
            if (!cell.pendingTime) continue;
            // The candy's kind picks the bomb: "5h!2" gets a HOR bomb with time 2, and a plain
            // "5!" a NORMAL one with time 1.
            auto bomb =
                std::make_shared<BeanBombInfo>(makePos(r, c), ownBombType(cell.subtype), *cell.pendingTime);
            if (cell.subtype == gc::SpecCandyType::PACKING) bomb->bombEndType = gc::BombEndType::SHOW;
            // Each bomb goes in as a list of its own, under the key of its cell.
            auto list = std::make_shared<BombList>();
            (*list)[cellKey(r, c)] = bomb;
            candy.addBomb(list);
        }
    return parsed;
}

std::string candyText(const LogicCandy& candy) {
    std::vector<std::vector<std::string>> grid(candy.maxRow(), std::vector<std::string>(candy.maxCol(), "."));
    // Any stored candy is printed, without asking whether it is valid.
    for (int64_t r = 1; r <= candy.maxRow(); ++r)
        for (int64_t c = 1; c <= candy.maxCol(); ++c)
            if (auto stored = candy._getCandy(r, c)) grid[r - 1][c - 1] = candyToken(*stored);
    return joinRows(grid);
}

// A null list prints as a grid of dots, just like an empty one.
std::string bombText(const BombListPtr& list, int64_t rows, int64_t columns) {
    std::vector<std::vector<std::string>> grid(rows, std::vector<std::string>(columns, "."));
    std::string extra;
    if (list)
        for (const auto& [key, bomb] : *list) {
            bool placed = false;
            // The key is not taken apart but compared with the key of each cell in turn. A bomb
            // whose key fits no cell is listed under the grid, so it cannot go unnoticed.
            for (int64_t r = 1; r <= rows && !placed; ++r)
                for (int64_t c = 1; c <= columns && !placed; ++c) {
                    if (key != cellKey(r, c)) continue;
                    // The bomb's own position must agree with its key. One stored under row 1
                    // column 2 that says row 2 column 1 prints a question mark at row 1 column 2,
                    // the same mark as an unknown bomb type.
                    bool consistent = bomb && bomb->pos && bomb->pos->row == r && bomb->pos->column == c;
                    grid[r - 1][c - 1] = std::string(1, consistent ? bombLetter(bomb->bombType) : '?');
                    placed = true;
                }
            if (!placed) extra += "extra " + key + "\n";
        }
    return joinRows(grid) + extra;
}

std::string cellsText(const PosList& cells, int64_t rows, int64_t columns) {
    std::vector<std::vector<std::string>> grid(rows, std::vector<std::string>(columns, "."));
    std::string extra;
    // A cell listed twice still shows one x. Null positions and cells off the board get a line
    // each under the grid.
    for (const auto& pos : cells) {
        if (pos && pos->row >= 1 && pos->row <= rows && pos->column >= 1 && pos->column <= columns)
            grid[pos->row - 1][pos->column - 1] = "x";
        else
            extra += "extra " + (pos ? cellKey(pos->row, pos->column) : std::string("nil")) + "\n";
    }
    return joinRows(grid) + extra;
}

// Brings expected text to the printers' spacing. The words are not parsed, so bomb letters, x
// marks and "extra" lines pass through unchanged.
std::string tidy(std::string_view text) {
    return joinRows(tokens(text));
}

}  // namespace zarvoroot::boardtext
