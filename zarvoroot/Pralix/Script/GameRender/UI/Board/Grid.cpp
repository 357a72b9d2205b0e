/*
 * Keeps a cell's background picture in step with its grid type. setType records a type and swaps a
 * picture that is already there, while setGridBg creates or shows one. Pictures hang under
 * rootNode, so moving that node moves them along.
 */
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

namespace {

bool drawn(int64_t type) {
    return type != gc::gridtype::NONE && type != gc::gridtype::SOLID_NONE;
}

}  // namespace

// Builds from gridType, so callers must store the type first. A type without a path leaves bgImg
// null, and a later setGridBg tries again.
void Grid::makeImage() {
    auto path = UIGlobal::grid_bg(gridType);
    if (!path) return;
    bgImg = std::make_unique<BaseImageNode>();
    bgImg->CreateResource(*path);
    bgImg->SetLayer(UIGlobal::layer_num::L_N_GRID);
    bgImg->SetLocalPosition(engine::Vec3(0.0f));
    rootNode.AttachNode(*bgImg);
}

void Grid::setType(int64_t type) {
    // Going to an undrawn type keeps the old picture until setGridBg hides it.
    if (type != gridType && drawn(type) && bgImg) {
        clear();
        gridType = type;
        makeImage();
    }
    gridType = type;
}

void Grid::setGridBg() {
    if (!drawn(gridType)) {
        gridType = gc::gridtype::NONE;
        hide();
        return;
    }
    if (!bgImg)
        makeImage();
    else
        bgImg->SetShow(true);
}

void Grid::setNodePosition(const engine::Vec3& p) {
    rootNode.SetLocalPosition(p);
}

void Grid::showGridTxtId() {
    idText = std::make_unique<BaseTextNode>();
    idText->CreateResource(std::to_string(pos.row) + std::to_string(pos.column), 80,
                           engine::Vec4(85, 154, 61, 255), "docs:font/Amaranth-Bold.ttf", 200);
    idText->SetLocalPosition(engine::Vec3(0.0f));
    rootNode.AttachNode(*idText);
}

void Grid::hide() {
    if (bgImg) bgImg->SetShow(false);
}

void Grid::clear() {
    if (!bgImg) return;
    bgImg->SetShow(false);
    // The node is detached before reset destroys it, so rootNode keeps no link to it.
    rootNode.DetachNode(*bgImg);
    bgImg.reset();
}

}  // namespace zarvoroot
