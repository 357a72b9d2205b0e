#include "zarvoroot/Pralix/Script/GameRender/UI/Board/Grid.h"

#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"

namespace zarvoroot {

namespace gc = GameConstants;

Grid::Grid(int64_t row, int64_t column, int64_t type) : pos(row, column), gridType(type) {
    rootNode.SetLocalPosition(engine::Vec3(0.0f));
}

void Grid::setPos(int64_t row, int64_t column) {
    pos.row = row;
    pos.column = column;
}

void Grid::setType(int64_t type) {
    gridType = type;
}

void Grid::setGridBg() {
    if (gridType == gc::gridtype::NONE || gridType == gc::gridtype::SOLID_NONE) {
        gridType = gc::gridtype::NONE;
        hide();
        return;
    }
}

void Grid::setNodePosition(const engine::Vec3& p) {
    rootNode.SetLocalPosition(p);
}

void Grid::hide() {}

void Grid::clear() {}

}  // namespace zarvoroot
