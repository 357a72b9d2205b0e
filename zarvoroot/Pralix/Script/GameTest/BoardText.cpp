/*
 * Writes a board as text by asking the caller for each cell in row order and joining the tokens.
 * It keeps no state, so any screen that can fill a Cell can use it.
 */
#include "zarvoroot/Pralix/Script/GameTest/BoardText.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot::boardtext {

namespace {

namespace gc = GameConstants;

std::string candyToken(int64_t type, int64_t subtype) {
    if (subtype == gc::SpecCandyType::RAY)
        return type == gc::candytype::CANDY_TYPE_UNDEFINE ? "*" : std::to_string(type) + "*";
    std::string token = std::to_string(type);
    if (subtype == gc::SpecCandyType::HORIZONTAL_STRIPE) token += "h";
    if (subtype == gc::SpecCandyType::VERTICAL_STRIPE) token += "v";
    if (subtype == gc::SpecCandyType::PACKING) token += "w";
    return token;
}

char obstacleMark(int64_t type) {
    switch (type) {
        case gc::BarrierType::ROPE:
            return 'r';
        case gc::BarrierType::ICE_1:
            return 'i';
        case gc::BarrierType::ICE_2:
            return 'I';
        case gc::BarrierType::STONE:
            return 's';
        default:
            // An unknown layer still takes one character, so the number of marks equals the number
            // of layers.
            return '?';
    }
}

}  // namespace

std::string write(int64_t rows, int64_t columns, const std::function<Cell(int64_t row, int64_t column)>& at) {
    std::string out;
    for (int64_t r = 1; r <= rows; ++r) {
        for (int64_t c = 1; c <= columns; ++c) {
            const Cell cell = at(r, c);
            std::string token;
            // The candy is tested first, so a candy hides the mark of its grid type.
            if (cell.candy)
                token = candyToken(cell.candy->first, cell.candy->second);
            else if (cell.gridType == gc::gridtype::NONE)
                token = "-";
            else if (cell.gridType == gc::gridtype::SOLID_NONE)
                token = "#";
            else
                token = ".";
            // A horizontally striped candy of colour 3 with a rope reads "3h/r", and an empty cell
            // with single ice reads "./i".
            if (!cell.obstacles.empty()) {
                token += "/";
                for (int64_t layer : cell.obstacles) token += obstacleMark(layer);
            }
            out += (c > 1 ? " " : "") + token;
        }
        out += "\n";
    }
    return out;
}

}  // namespace zarvoroot::boardtext
