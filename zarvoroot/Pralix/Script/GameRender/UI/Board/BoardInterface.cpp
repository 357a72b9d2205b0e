/*
 * Owns the one board of the screen, creates it at the first layout and answers position queries
 * from it, with zero values until then. initBoard takes the current grids out of the board, reuses
 * those whose key recurs, and hands the finished list to setBoard, which places and indexes them.
 * The constructor publishes the object globally, which is how the obstacle code reaches
 * getBasePoint.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Board/BoardInterface.h"

#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

constexpr int64_t kDefaultSide = 9;
constexpr double kLevelBoardTop = 384;
constexpr double kDuelBoardTop = 369;

}  // namespace

BoardInterface::BoardInterface() {
    g_board_interface = this;
}

BoardInterface::~BoardInterface() {
    // The global is reset only if it still points here, so destroying an older instance leaves a
    // newer one published.
    if (g_board_interface == this) g_board_interface = nullptr;
}

void BoardInterface::initialize() {
    auto layout = std::make_shared<BeanGrid<BeanSubBoard>>();
    for (int64_t r = 1; r <= kDefaultSide; ++r)
        for (int64_t c = 1; c <= kDefaultSide; ++c)
            (*layout)[r][c] = std::make_shared<BeanSubBoard>(GameConstants::gridtype::NONE, r, c);
    initBoard(gScale(UIGlobal::grid_width), gScale(UIGlobal::grid_height), layout,
              boardCentre(GameConstants::vstype::GAME_VS_LOCAL, kDefaultSide), kDefaultSide, kDefaultSide);
    // The cells stay on the board while hidden, so a later layout with nine columns finds the same
    // keys and reuses them.
    clear();
}

engine::Vec3 BoardInterface::boardCentre(int64_t vsType, int64_t maxRow) {
    const double top = vsType == GameConstants::vstype::GAME_VS_LOCAL ? kLevelBoardTop : kDuelBoardTop;
    // With y up from the screen centre, half the screen height is the top edge; the gap and half
    // the board's height come off it. For a height of 1600, a scaled gap of 384 and 9 rows of 80,
    // y is 800 - 384 - 360 = 56.
    const double y = baseConstants().screenhight / 2 - gScale(top) -
                     static_cast<double>(maxRow) * gScale(UIGlobal::grid_height) / 2;
    return engine::Vec3(0.0f, static_cast<float>(y), 0.0f);
}

void BoardInterface::clear() {
    if (board_) board_->clear();
}

void BoardInterface::initBoard(double gridWid, double gridHei, const BeanGridPtr<BeanSubBoard>& gridInfos,
                               std::optional<engine::Vec3> centerPos, int64_t maxRow, int64_t maxCol) {
    if (!board_) board_ = std::make_unique<Board>();
    Board::GridList old = board_->takeGrids();
    Board::GridList list;
    if (gridInfos)
        for (const auto& [row, columns] : *gridInfos)
            for (const auto& [column, cell] : columns) {
                if (!cell) continue;
                // The key depends on the new column count, so it can match a grid from a different
                // cell: 21 is (2, 3) with 9 columns but (2, 5) with 8. That is why a reused grid
                // gets its position and type set again.
                const int64_t key = cell->row * maxCol + cell->column;
                auto reused = old.find(key);
                std::unique_ptr<Grid> grid;
                if (reused != old.end()) {
                    grid = std::move(reused->second);
                    // The entry is erased once its pointer has been moved out, so the clearing
                    // loop below does not meet a null grid.
                    old.erase(reused);
                    grid->setPos(cell->row, cell->column);
                    grid->setType(cell->type);
                } else {
                    grid = std::make_unique<Grid>(cell->row, cell->column, cell->type);
                }
                list[key] = std::move(grid);
            }
    // Cells that do not recur leave the board with nothing shown.
    for (auto& [key, grid] : old) grid->clear();
    // Grids left in old are destroyed on return; takeGrids has already detached their nodes from
    // the root.
    board_->setBoard(gridWid, gridHei, std::move(list), centerPos, maxRow, maxCol);
}

engine::Vec3 BoardInterface::getBasePoint(int64_t row, int64_t column) {
    if (!board_) {
        debug_log("getBasePoint row = %d; column = %d", row, column);
        return engine::Vec3(0.0f);
    }
    return board_->getGridPoint(row, column);
}

engine::Vec3 BoardInterface::getBasePointByPos(const BoardPosPtr& pos) {
    return pos ? getBasePoint(pos->row, pos->column) : engine::Vec3(0.0f);
}

BoardCell BoardInterface::getBoardPointByPos(const engine::Vec3& pix) {
    return board_ ? board_->getBoardPoint(pix) : BoardCell{};
}

engine::Vec3 BoardInterface::getBoardCenterPos() const {
    return board_ ? board_->centre() : engine::Vec3(0.0f);
}

}  // namespace zarvoroot
