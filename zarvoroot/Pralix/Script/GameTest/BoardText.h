#pragma once
// The board as text, one line per row, one token per cell: "." an empty cell, "#" a hole, "-" no cell; a
// colour number with h, v or w for stripes and wrapped candies, "*" a colour bomb; obstacles after a
// slash (r rope, i ice, I double ice, s stone). The headless screen and the runner's view of the real
// screen write it alike.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zarvoroot::boardtext {

// What a screen shows at one cell.
struct Cell {
    int64_t gridType = 0;
    // The candy's colour type and special kind, when one is shown.
    std::optional<std::pair<int64_t, int64_t>> candy;
    std::vector<int64_t> obstacles;  // bottom layer first
};

std::string write(int64_t rows, int64_t columns, const std::function<Cell(int64_t row, int64_t column)>& at);

}  // namespace zarvoroot::boardtext
