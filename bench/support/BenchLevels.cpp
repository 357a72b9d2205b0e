/*
 * Builds levels as JSON and wraps one into the host's start message. Seeded and hand-written
 * levels start from the same skeleton: a hand-written board adds one candy entry per cell, while a
 * seeded level leaves the candy list empty. Malformed board text gives no level at all, never a
 * partly filled one. startMessage comes last and turns a level into the text that BenchGame::start
 * takes.
 */
#include "bench/support/BenchLevels.h"

#include <cctype>
#include <sstream>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/base/FakeGameApp.h"

namespace zarvoro_bench {

namespace {

namespace gc = zarvoroot::GameConstants;
using zarvoroot::Json;

// The lists must exist even when empty, since boardLevel appends to "candylist" and a seeded level
// is sent with it empty.
Json levelBase(int64_t seed, int64_t rows, int64_t columns, int64_t steps, int64_t score) {
    Json level = zarvoroot::json::object();
    level["randseed"] = seed;
    level["vstype"] = gc::vstype::GAME_VS_LOCAL;
    level["level"] = 1;
    level["candynumber"] = 5;
    level["boardrow"] = rows;
    level["boardcolumn"] = columns;
    level["candylist"] = Json::array();
    level["board"] = Json::array();
    level["obstacle"] = Json::array();
    level["wincondition"] = Json{{"step", steps}, {"score", score}};
    return level;
}

// Reads one cell: digits for the colour, then at most one letter for the subtype. "3h" gives
// colour 3 with a horizontal stripe, "3" a plain candy. The colour bomb has no colour of its own
// and so takes the undefined type.
std::optional<Json> candy(const std::string& token, int64_t row, int64_t column) {
    if (token == "*")
        return Json{{"row", row},
                    {"column", column},
                    {"type", gc::candytype::CANDY_TYPE_UNDEFINE},
                    {"subtype", gc::SpecCandyType::RAY}};
    size_t i = 0;
    int64_t colour = 0;
    // The cast matters because isdigit is undefined for a negative char.
    while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])))
        colour = colour * 10 + (token[i++] - '0');
    // Rejects a token without leading digits, such as "h", and colour 0.
    if (i == 0 || colour < 1) return std::nullopt;
    int64_t subtype = gc::SpecCandyType::NORMAL;
    if (i < token.size()) {
        switch (token[i++]) {
            case 'h':
                subtype = gc::SpecCandyType::HORIZONTAL_STRIPE;
                break;
            case 'v':
                subtype = gc::SpecCandyType::VERTICAL_STRIPE;
                break;
            case 'w':
                subtype = gc::SpecCandyType::PACKING;
                break;
            default:
                return std::nullopt;
        }
    }
    // Anything left after the letter makes the token malformed, so "3hv" is refused.
    if (i != token.size()) return std::nullopt;
    return Json{{"row", row}, {"column", column}, {"type", colour}, {"subtype", subtype}};
}

}  // namespace

// Each row shifts the sequence 1 to 5 by two, so the colour is (column - 1 + 2 * (row - 1)) mod 5
// + 1. Row 2 thus starts with 3 and row 4 with 2. Equal colours never touch, not even diagonally,
// so one swap cannot line up three.
const std::string_view kNoMoveBoard =
    "1 2 3 4 5 1 2 3 4\n"
    "3 4 5 1 2 3 4 5 1\n"
    "5 1 2 3 4 5 1 2 3\n"
    "2 3 4 5 1 2 3 4 5\n"
    "4 5 1 2 3 4 5 1 2\n"
    "1 2 3 4 5 1 2 3 4\n"
    "3 4 5 1 2 3 4 5 1\n"
    "5 1 2 3 4 5 1 2 3\n"
    "2 3 4 5 1 2 3 4 5\n";

Json seededLevel(int64_t seed, int64_t steps, int64_t score) {
    return levelBase(seed, 9, 9, steps, score);
}

// Blank lines are skipped, and the first remaining row sets the width that the others must match.
std::optional<Json> boardLevel(std::string_view board, int64_t seed, int64_t steps) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines{std::string(board)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;) row.push_back(word);
        if (!row.empty()) rows.push_back(row);
    }
    if (rows.empty()) return std::nullopt;
    const auto columns = static_cast<int64_t>(rows.front().size());
    Json level = levelBase(seed, static_cast<int64_t>(rows.size()), columns, steps, 1'000'000);
    for (size_t r = 0; r < rows.size(); ++r) {
        if (static_cast<int64_t>(rows[r].size()) != columns) return std::nullopt;
        for (size_t c = 0; c < rows[r].size(); ++c) {
            // Cells are numbered from 1 in the level, while r and c count from 0.
            auto entry = candy(rows[r][c], static_cast<int64_t>(r + 1), static_cast<int64_t>(c + 1));
            if (!entry) return std::nullopt;
            level["candylist"].push_back(*entry);
        }
    }
    return level;
}

// Takes the level out of the simulated host's message, the reverse of startMessage, so that it can
// be wrapped again like the others.
Json cannedDuel() {
    const Json message = zarvoroot::FakeGameApp::startMessageJson();
    return message["operationinfo"][0];
}

std::string startMessage(const Json& level) {
    Json message = zarvoroot::json::object();
    message[gc::jsonkey::JSON_KEY_OPERATION_TYPE] = gc::optype::OPTYPE_START_GAME;
    message[gc::jsonkey::JSON_KEY_OPERATION_INFO] = Json::array({level});
    return zarvoroot::json::dump(message);
}

}  // namespace zarvoro_bench
