/*
 * Builds the numbered picture paths of grid cells, candies and obstacles, and gives nullopt for a
 * number outside a family's range so that no path is made up for it.
 */
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"

namespace zarvoroot::UIGlobal {

namespace {

std::optional<std::string> numbered(const char* stem, int64_t n, int64_t last) {
    if (n < 1 || n > last) return std::nullopt;
    return std::string(stem) + std::to_string(n) + ".png";
}

}  // namespace

std::optional<std::string> grid_bg(int64_t type) {
    // The zero belongs to the stem: type 2 gives "docs:Image/Grid/b02.png".
    return numbered("docs:Image/Grid/b0", type, 2);
}

std::optional<std::string> candy(int64_t type) {
    return numbered("docs:Image/GameInfo/candy", type, 10);
}

std::optional<std::string> obstacle(int64_t type) {
    return numbered("docs:Image/GameInfo/obstacle", type, 4);
}

}  // namespace zarvoroot::UIGlobal
