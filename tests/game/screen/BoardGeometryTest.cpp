/*
 * Checks how BoardInterface turns cells into points and back, where it puts the centre of the
 * board, and which cell pictures it draws. Each test has its own engine world and facade, lays out
 * a grid with initBoard and then reads the answers or the widgets in that world. The picture tests
 * find a widget's cell through the same point-to-cell conversion that the first tests check, so a
 * fault there shows up in them too. The window size lives in constants shared by all tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "platform/engine/World.h"
#include "platform/engine/scene/SceneQuery.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Board/BoardInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/common/script/base/baseConstants.h"

using namespace zarvoroot;
namespace gc = GameConstants;

namespace {

// Resets the shared base constants both before and after each test, because one test changes the
// window size and the centre of the board depends on it.
class BoardGeometryTest : public ::testing::Test {
  protected:
    BoardGeometryTest() { resetBaseConstants(); }
    ~BoardGeometryTest() override { resetBaseConstants(); }

    // Rows and columns count from 1. The cells are shared pointers, so a test can change the type
    // of one cell in the returned grid before laying it out.
    static BeanGridPtr<BeanSubBoard> layout(int64_t rows, int64_t columns,
                                            int64_t type = gc::gridtype::SOLID_LIGHT) {
        auto grid = std::make_shared<BeanGrid<BeanSubBoard>>();
        for (int64_t r = 1; r <= rows; ++r)
            for (int64_t c = 1; c <= columns; ++c) (*grid)[r][c] = std::make_shared<BeanSubBoard>(type, r, c);
        return grid;
    }
    // A 9 by 9 board of 77-pixel cells centred on (10, 20).
    void layOutNine() { facade.initBoard(77, 77, layout(9, 9), engine::Vec3(10, 20, 0), 9, 9); }

    // Declared before the facade, so it is built first and outlives the facade, whose widgets live
    // in it.
    engine::World world;
    BoardInterface facade;
};

struct CellPoint {
    int64_t row, column;
    float x, y;
};

}  // namespace

TEST_F(BoardGeometryTest, CellsMapToPointsAndBackAlsoOffTheBoard) {
    layOutNine();
    // Offsets from the centre in steps of 77: rows grow downwards, so 1x1 lies four cells left and
    // four up at (-308, 308). Cells off the board go on in the same steps, with row 0 at 385.
    const std::vector<CellPoint> cases = {
        {1, 1, -308, 308},  {5, 5, 0, 0},        {9, 9, 308, -308}, {0, 1, -308, 385},
        {-2, 3, -154, 539}, {10, 10, 385, -385}, {5, 0, -385, 0},
    };
    for (const auto& c : cases) {
        engine::Vec3 p = facade.getBasePoint(c.row, c.column);
        EXPECT_EQ(p, engine::Vec3(c.x + 10, c.y + 20, 0)) << c.row << "x" << c.column;
        BoardCell back = facade.getBoardPointByPos(p);
        EXPECT_EQ(back.row, c.row) << c.row << "x" << c.column;
        EXPECT_EQ(back.column, c.column) << c.row << "x" << c.column;
    }
}

TEST_F(BoardGeometryTest, BordersBelongToTheLowerRowAndTheRightColumn) {
    layOutNine();
    // Between rows 4 and 5 lies y = 20 + 38.5; between columns 4 and 5 x = 10 - 38.5.
    BoardCell onRowBorder = facade.getBoardPointByPos(engine::Vec3(10, 58.5f, 0));
    EXPECT_EQ(onRowBorder.row, 5);
    BoardCell onColumnBorder = facade.getBoardPointByPos(engine::Vec3(-28.5f, 20, 0));
    EXPECT_EQ(onColumnBorder.column, 5);
    // A point off the board is not pulled in to the nearest cell: the column drops to zero or
    // below, while the row is still the middle one.
    BoardCell leftOfBoard = facade.getBoardPointByPos(engine::Vec3(-1000, 20, 0));
    EXPECT_LE(leftOfBoard.column, 0);
    EXPECT_EQ(leftOfBoard.row, 5);
}

TEST_F(BoardGeometryTest, PointsThatAreNoNumbersLandOffTheBoard) {
    layOutNine();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const engine::Vec3& p :
         {engine::Vec3(nan, 0, 0), engine::Vec3(0, inf, 0), engine::Vec3(-inf, nan, 0)}) {
        // One component that is not finite is enough to give 0x0, even where the other could be
        // converted.
        BoardCell cell = facade.getBoardPointByPos(p);
        EXPECT_EQ(cell.row, 0);
        EXPECT_EQ(cell.column, 0);
    }
    // Finite, but divided by 77 still far beyond the range of a 64-bit integer, and such a
    // conversion is undefined in C++. The result therefore has to be limited first, and only the
    // side on which the point lies is checked.
    BoardCell far = facade.getBoardPointByPos(engine::Vec3(3.0e38f, -3.0e38f, 0));
    EXPECT_GT(far.row, 9);
    EXPECT_GT(far.column, 9);
}

// Nothing has been laid out yet, so every point is the zero vector and every cell is 0x0, which is
// no cell of a board counted from 1.
TEST_F(BoardGeometryTest, WithoutABoardEveryAnswerIsTheOrigin) {
    EXPECT_EQ(facade.getBasePoint(3, 3), engine::Vec3(0.0f));
    EXPECT_EQ(facade.getBasePointByPos(nullptr), engine::Vec3(0.0f));
    EXPECT_EQ(facade.getBoardCenterPos(), engine::Vec3(0.0f));
    BoardCell cell = facade.getBoardPointByPos(engine::Vec3(5, 5, 0));
    EXPECT_EQ(cell.row, 0);
    EXPECT_EQ(cell.column, 0);
}

TEST_F(BoardGeometryTest, TheBoardCentreFollowsModeRowsAndWindowHeight) {
    struct Case {
        double width, height;
        int64_t vsType, rows;
        float y;
    };
    // The centre is half the window height, less an offset for the mode, less half the height of
    // the board. For the first case that is 640 - 384 - 9 * 38.5 = -90.5. The online mode takes
    // off 369, and so does the unknown mode 7. At a width of 1080 the offsets and the cells grow
    // by 1.5, while a taller window changes only the first term.
    const std::vector<Case> cases = {
        {720, 1280, gc::vstype::GAME_VS_LOCAL, 9, -90.5f},
        {720, 1280, gc::vstype::GAME_VS_ONLINE, 9, -75.5f},
        {720, 1280, 7, 9, -75.5f},
        {720, 1600, gc::vstype::GAME_VS_LOCAL, 8, 800 - 384 - 308},
        {1080, 1920, gc::vstype::GAME_VS_LOCAL, 9, 960 - 576 - 519.75f},
        {1080, 2340, gc::vstype::GAME_VS_ONLINE, 7, 1170 - 553.5f - 404.25f},
    };
    for (const auto& c : cases) {
        // Has to come first, since boardCentre needs no board and works from these constants.
        baseConstants().updateWindowSize(c.width, c.height);
        engine::Vec3 centre = BoardInterface::boardCentre(c.vsType, c.rows);
        EXPECT_FLOAT_EQ(centre.x, 0) << c.height;
        EXPECT_FLOAT_EQ(centre.y, c.y) << c.height << " mode " << c.vsType;
    }
}

TEST_F(BoardGeometryTest, ALayoutReusesTheCellsOfKeysThatRecur) {
    facade.initialize();
    const Board* board = facade.board();
    ASSERT_NE(board, nullptr);
    // Before any layout there is already a full board of nine by nine cells without a type.
    EXPECT_EQ(board->grids().size(), 81u);
    const Grid* corner = board->gridAt(1, 1);
    EXPECT_EQ(corner->type(), gc::gridtype::NONE);

    facade.initBoard(77, 77, layout(8, 8, gc::gridtype::SOLID_DARK), engine::Vec3(0.0f), 8, 8);
    // Keys are row times columns plus column. Key 10 meant 1x1 with nine columns and means 1x2
    // with eight, so a cell that is reused needs a new row, column, type and offset. Cells whose
    // keys do not recur are dropped.
    EXPECT_EQ(board->grids().size(), 64u);
    // Key 1 * 8 + 1 is not the old key of (1, 1), 1 * 9 + 1; every cell still sits at its own offset.
    for (const auto& [key, grid] : board->grids()) {
        const BoardPos& pos = grid->boardPos();
        EXPECT_EQ(key, pos.row * 8 + pos.column);
        EXPECT_EQ(grid->type(), gc::gridtype::SOLID_DARK);
        EXPECT_EQ(grid->getNodePosition(), board->getPositionByRowAndColumn(pos.row, pos.column));
    }
    EXPECT_EQ(board->gridAt(9, 9), nullptr);

    facade.initBoard(77, 77, layout(9, 9), engine::Vec3(0.0f), 9, 9);
    EXPECT_EQ(board->grids().size(), 81u);
    EXPECT_EQ(board->gridAt(9, 9)->getNodePosition(), engine::Vec3(308, -308, 0));
}

TEST_F(BoardGeometryTest, SeeThroughCellsAreRecordedAsNone) {
    auto grid = layout(2, 2);
    (*grid)[1][2]->type = gc::gridtype::SOLID_NONE;
    // No centre is passed here, and the board then sits at the origin.
    facade.initBoard(77, 77, grid, std::nullopt, 2, 2);
    EXPECT_EQ(facade.board()->gridAt(1, 2)->type(), gc::gridtype::NONE);
    EXPECT_EQ(facade.board()->gridAt(1, 1)->type(), gc::gridtype::SOLID_LIGHT);
    EXPECT_EQ(facade.getBoardCenterPos(), engine::Vec3(0.0f));
}

TEST_F(BoardGeometryTest, APositionKeepsTheFirstPointItWasGiven) {
    layOutNine();
    BoardPos pos(1, 1);
    // The first call fixes the point. Neither the new row nor the board laid out around another
    // centre changes it, so a place that has moved needs a new BoardPos.
    const engine::Vec3 first = pos.getPos();
    pos.row = 9;
    facade.initBoard(77, 77, layout(9, 9), engine::Vec3(0.0f), 9, 9);
    EXPECT_EQ(pos.getPos(), first);
    EXPECT_EQ(BoardPos().row, 0);
    EXPECT_EQ(BoardPos().column, 0);
}

namespace {

// The cell pictures on screen as "row x column picture", from the shown widgets' positions.
std::multiset<std::string> shownCells(engine::World& world, const BoardInterface& facade) {
    // A multiset, so that two pictures drawn on the same cell count twice and the comparison
    // fails; a plain set would hide the double.
    std::multiset<std::string> out;
    for (const auto& w : engine::shownWidgets(world)) {
        // Widgets on other layers are not cell pictures and would spoil the comparison.
        if (w.layer != static_cast<float>(UIGlobal::layer_num::L_N_GRID)) continue;
        BoardCell cell = const_cast<BoardInterface&>(facade).getBoardPointByPos(engine::Vec3(w.position, 0));
        out.insert(std::to_string(cell.row) + "x" + std::to_string(cell.column) + " " + w.picture);
    }
    return out;
}

std::multiset<std::string> expectedCells(int64_t side, const char* picture) {
    std::multiset<std::string> out;
    for (int64_t r = 1; r <= side; ++r)
        for (int64_t c = 1; c <= side; ++c)
            out.insert(std::to_string(r) + "x" + std::to_string(c) + " " + picture);
    return out;
}

}  // namespace

TEST_F(BoardGeometryTest, EachDrawnCellShowsItsOwnPictureAtItsOwnPlace) {
    facade.initialize();
    // The starting board has 81 cells, all without a type, so nothing is drawn yet.
    EXPECT_TRUE(shownCells(world, facade).empty());
    facade.clear();
    facade.initBoard(77, 77, layout(8, 8, gc::gridtype::SOLID_DARK), engine::Vec3(0, -50, 0), 8, 8);
    EXPECT_EQ(shownCells(world, facade), expectedCells(8, "docs:Image/Grid/b02.png"));
    facade.clear();
    EXPECT_TRUE(shownCells(world, facade).empty());
    facade.initBoard(77, 77, layout(9, 9), engine::Vec3(0, -90.5f, 0), 9, 9);
    EXPECT_EQ(shownCells(world, facade), expectedCells(9, "docs:Image/Grid/b01.png"));
    // Relaid without a clear in between: the 17 pictures that eight by eight no longer needs have
    // to disappear, and the rest have to change picture and place.
    facade.initBoard(77, 77, layout(8, 8, gc::gridtype::SOLID_DARK), engine::Vec3(0, -50, 0), 8, 8);
    EXPECT_EQ(shownCells(world, facade), expectedCells(8, "docs:Image/Grid/b02.png"));
}

TEST_F(BoardGeometryTest, ALayoutAfterAClearShowsTheSamePicturesWithoutNewWidgets) {
    facade.initBoard(77, 77, layout(9, 9), engine::Vec3(0.0f), 9, 9);
    // An unchanged entity count after the clear and the second layout shows that the widgets were
    // hidden and taken up again, not destroyed and rebuilt.
    const size_t entities = world.entityCount();
    const BaseImageNode* picture = facade.board()->gridAt(3, 3)->image();
    facade.clear();
    facade.initBoard(77, 77, layout(9, 9), engine::Vec3(0.0f), 9, 9);
    EXPECT_EQ(world.entityCount(), entities);
    EXPECT_EQ(facade.board()->gridAt(3, 3)->image(), picture);
    EXPECT_TRUE(picture->isshow);
}

TEST_F(BoardGeometryTest, OnlyLightAndDarkCellsHavePictures) {
    auto grid = layout(1, 4);
    (*grid)[1][2]->type = gc::gridtype::SOLID_NONE;
    (*grid)[1][3]->type = gc::gridtype::NONE;
    (*grid)[1][4]->type = 7;
    facade.initBoard(77, 77, grid, std::nullopt, 1, 4);
    EXPECT_NE(facade.board()->gridAt(1, 1)->image(), nullptr);
    // See-through cells, cells without a type and the unknown type 7 all end up with no picture
    // node at all.
    for (int64_t c : {2, 3, 4}) EXPECT_EQ(facade.board()->gridAt(1, c)->image(), nullptr) << c;
    (*grid)[1][2]->type = gc::gridtype::SOLID_DARK;
    // A cell that had no picture gets one when it is laid out again with a type that has one.
    facade.initBoard(77, 77, grid, std::nullopt, 1, 4);
    ASSERT_NE(facade.board()->gridAt(1, 2)->image(), nullptr);
    EXPECT_EQ(facade.board()->gridAt(1, 2)->image()->image->path(), "docs:Image/Grid/b02.png");
    EXPECT_EQ(shownCells(world, facade).size(), 2u);
}

TEST_F(BoardGeometryTest, ACellCanShowItsRowAndColumn) {
    facade.initBoard(77, 77, layout(2, 3), std::nullopt, 2, 3);
    facade.board()->gridAt(2, 3)->showGridTxtId();
    // Row and column are written one after the other with nothing between them, so row 2 and
    // column 3 read 23.
    EXPECT_EQ(engine::textsOnScreen(world), std::vector<std::string>{"23"});
}
