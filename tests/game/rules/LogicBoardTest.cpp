/*
 * Checks the grid of board cells: how a level's entries change a default fill, what positions off
 * the board answer, and which reads share the stored records. A cell is valid for play only with
 * some types, so an unknown type is kept but makes the cell invalid. Cells come into being through
 * initBoard; later type changes touch existing cells and never add one.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBoard.h"

using namespace zarvoroot;
namespace gt = zarvoroot::GameConstants::gridtype;

namespace {

LogicBoard levelBoard(const std::vector<LevelCell>& cells) {
    LogicBoard board;
    board.init(4, 5);
    board.initBoard(4, 5, gt::SOLID_LIGHT);
    // The entries go in last, since they override cells that the default fill has already created.
    board.setBoardByJsonList(cells);
    return board;
}

}  // namespace

TEST(LogicBoard, LevelEntriesOverrideCellsAndTheLaterOneWins) {
    // Cell 3x2 is named twice and ends with type 2. An entry without a type leaves the default
    // fill, so 2x1 stays SOLID_LIGHT, and an entry without a row is skipped. Row 9 is beyond the
    // four rows and adds nothing.
    LogicBoard board = levelBoard({{2, 3, 3},
                                   {1, 1, 0},
                                   {4, 5, 17},
                                   {3, 2, 3},
                                   {3, 2, 2},
                                   {9, 1, 3},
                                   {2, 1, std::nullopt},
                                   {std::nullopt, 1, 3}});

    struct Case {
        int64_t row, column, type;
        bool valid;
    };
    const Case cases[] = {
        {2, 3, gt::SOLID_NONE, false}, {1, 1, gt::NONE, false},       {4, 5, 17, false},
        {3, 2, gt::SOLID_DARK, true},  {2, 1, gt::SOLID_LIGHT, true}, {4, 4, gt::SOLID_LIGHT, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board.getSubBoardType(c.row, c.column), c.type) << c.row << "x" << c.column;
        EXPECT_EQ(board.isGridValid(c.row, c.column), c.valid) << c.row << "x" << c.column;
    }
    EXPECT_EQ(board.getList().size(), 4u) << "an entry off the board creates no cell";
}

TEST(LogicBoard, ATypeOutsideTheListIsKeptWithAWarning) {
    // Set up before the board, so that its log is there to receive warnings while the entries are
    // applied.
    engine::World world;
    LogicBoard board = levelBoard({{4, 5, 17}, {1, 2, -1}, {1, 1, gt::NONE}, {2, 2, gt::SOLID_NONE}});
    EXPECT_EQ(board.getSubBoardType(4, 5), 17);
    EXPECT_EQ(board.getSubBoardType(1, 2), -1);
    EXPECT_TRUE(world.log().contains("board cell 4x5 has the unknown type 17", engine::LogLevel::Warning));
    EXPECT_TRUE(world.log().contains("board cell 1x2 has the unknown type -1", engine::LogLevel::Warning));
    // NONE and SOLID_NONE make a cell invalid but are known types, so they must not be reported.
    EXPECT_FALSE(world.log().contains("board cell 1x1"));
    EXPECT_FALSE(world.log().contains("board cell 2x2"));
}

TEST(LogicBoard, PositionsOffTheBoardAnswerNone) {
    LogicBoard board = levelBoard({});
    // The board has 4 rows and 5 columns counted from 1, so 0, 5x1 and 1x6 are the nearest misses
    // on each side.
    const std::pair<int64_t, int64_t> off[] = {{0, 1}, {-1, 1}, {-5, 3}, {5, 1}, {1, 0}, {1, 6}, {0, 0}};
    for (auto [row, column] : off) {
        EXPECT_EQ(board.getSubBoardType(row, column), gt::NONE) << row << "x" << column;
        EXPECT_FALSE(board.isGridValid(row, column)) << row << "x" << column;
        EXPECT_EQ(board.getSubBoard(row, column), nullptr) << row << "x" << column;
    }
}

TEST(LogicBoard, ClearEmptiesTheGridButKeepsTheSize) {
    LogicBoard board = levelBoard({});
    board.clear();
    EXPECT_EQ(board.getSubBoardType(1, 1), gt::NONE);
    EXPECT_FALSE(board.isGridValid(2, 2));
    EXPECT_TRUE(board.getList().empty());
    EXPECT_EQ(board.maxRow(), 4);
    // 1x1 is within the size that clear kept, yet it has no cell any more, so setting its type has
    // no effect.
    board.setType(1, 1, gt::SOLID_LIGHT);
    EXPECT_FALSE(board.isGridValid(1, 1)) << "setType never creates a cell";
}

TEST(LogicBoard, InitBoardWithoutDefaultTypeLeavesEveryPositionEmpty) {
    LogicBoard board;
    board.init(3, 3);
    // Without a default type no cell is made, although the size is already set to 3 by 3.
    board.initBoard(3, 3, std::nullopt);
    EXPECT_TRUE(board.getList().empty());
    EXPECT_EQ(board.getSubBoardType(2, 2), gt::NONE);
}

TEST(LogicBoard, ReadsHandOutCopiesOrTheStoredRecords) {
    LogicBoard board = levelBoard({});
    auto copy = board.getSubBoard(2, 2);
    ASSERT_NE(copy, nullptr);
    // Changing the copy must not reach the board, so 2x2 stays valid.
    copy->setType(gt::SOLID_NONE);
    EXPECT_TRUE(board.isGridValid(2, 2));

    auto list = board.getList();
    // The map is a local one, but its pointers lead to the board's own cells, so this write
    // changes the board.
    list[2][2]->setType(gt::SOLID_DARK);
    EXPECT_EQ(board.getSubBoardType(2, 2), gt::SOLID_DARK) << "getList holds the stored records";

    // The type comes first here, before row and column.
    auto made = LogicBoard::getInitSubBoard(gt::SOLID_DARK, 7, 8);
    EXPECT_EQ(made->row, 7);
    EXPECT_EQ(made->column, 8);
    EXPECT_EQ(made->type, gt::SOLID_DARK);
}
