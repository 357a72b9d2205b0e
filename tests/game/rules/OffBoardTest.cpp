// Every store and rule operation walked with positions off the board: nothing changes, queries answer
// nothing or false, and no operation reads outside what it holds (this suite also runs sanitized).
#include <gtest/gtest.h>

#include <limits>

#include "RulesBoard.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBarr.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBoard.h"

using namespace zarvoroot;
using namespace zarvoroot::rulestest;
namespace gc = zarvoroot::GameConstants;
namespace bt = zarvoroot::GameConstants::BombType;

namespace {

constexpr int64_t kRows = 3;
constexpr int64_t kColumns = 4;
constexpr int64_t kLow = std::numeric_limits<int64_t>::min();
constexpr int64_t kHigh = std::numeric_limits<int64_t>::max();

// Off-board positions of a 3 x 4 board: spawn rows, the row and column past the edge, far away, extremes.
std::vector<std::pair<int64_t, int64_t>> offBoard() {
    // Fourteen positions: seven bad rows with column 2, six bad columns with row 2, and one with
    // both coordinates at an extreme. Keeping the other coordinate on the board catches a bounds
    // test that looks at just one axis. Row 4 and column 5 are the nearest cells past the far
    // edges.
    std::vector<std::pair<int64_t, int64_t>> cells;
    for (int64_t row : {int64_t{0}, int64_t{-1}, int64_t{-7}, kRows + 1, int64_t{1000}, kLow, kHigh})
        cells.push_back({row, 2});
    for (int64_t column : {int64_t{0}, int64_t{-1}, kColumns + 1, int64_t{1000}, kLow, kHigh})
        cells.push_back({2, column});
    cells.push_back({kLow, kHigh});
    return cells;
}

// Twelve candies in three rows of four. The wrapped one at (2,2) starts with a pending bomb, and
// it is the one bomb that the store and engine tests below expect to find.
const char* kBoard = R"(1 2h 3 4
                        2 3w! 4v *
                        3 4 1 2)";

std::vector<LevelCell> offCells(int64_t type) {
    std::vector<LevelCell> list;
    for (auto [row, column] : offBoard()) list.push_back({row, column, type});
    return list;
}

std::vector<LevelCandy> offCandies(int64_t type, int64_t subtype) {
    std::vector<LevelCandy> list;
    for (auto [row, column] : offBoard()) list.push_back({row, column, type, subtype});
    return list;
}

}  // namespace

TEST(OffBoard, CellTypeGrid) {
    LogicBoard board;
    board.init(kRows, kColumns);
    board.initBoard(kRows, kColumns, gc::gridtype::SOLID_LIGHT);
    board.setBoardByJsonList(offCells(3));
    for (auto [row, column] : offBoard()) {
        board.setType(row, column, gc::gridtype::SOLID_NONE);
        EXPECT_EQ(board.getSubBoardType(row, column), gc::gridtype::NONE) << row << "x" << column;
        EXPECT_FALSE(board.isGridValid(row, column));
        EXPECT_EQ(board.getSubBoard(row, column), nullptr);
        // This maker is called without a board, so it has no size to test against and keeps the
        // row exactly as passed.
        EXPECT_EQ(LogicBoard::getInitSubBoard(gc::gridtype::SOLID_DARK, row, column)->row, row);
    }
    for (int64_t r = 1; r <= kRows; ++r)
        for (int64_t c = 1; c <= kColumns; ++c) EXPECT_TRUE(board.isGridValid(r, c));
    EXPECT_EQ(board.getList().size(), static_cast<size_t>(kRows));
}

TEST(OffBoard, CandyStore) {
    RulesBoard b(kBoard);
    const std::string before = b.board();
    b.candy.setCandyByJsonList(offCandies(5, 1));
    b.candy.clearCandyByJsonList(offCandies(0, 1));
    for (auto [row, column] : offBoard()) {
        SCOPED_TRACE(std::to_string(row) + "x" + std::to_string(column));
        b.candy.setCandyByType(5, gc::SpecCandyType::NORMAL, row, column);
        b.candy.setCandy(row, column, std::make_shared<BeanCandyInfo>(5, 1, row, column));
        b.candy.changeCandyType(row, column, 5, 1);
        b.candy.clearCandy(row, column);
        b.candy.changeCandyPos(makePos(row, column), makePos(1, 1));
        // One end of this move is on the board. A half-done move would lose the wrapped candy at
        // (2,2) or, in the call above, overwrite (1,1), and the board text taken at the start
        // would no longer match.
        b.candy.changeCandyPos(makePos(2, 2), makePos(row, column));
        auto list = std::make_shared<BombList>();
        LogicBombList::addNorBomb(list, makePos(row, column));
        b.candy.addBomb(list);
        EXPECT_EQ(b.candy.getCandy(row, column), nullptr);
        EXPECT_EQ(b.candy._getCandy(row, column), nullptr);
        EXPECT_EQ(b.candy.createCandyObj(5, 1, row, column), nullptr);
        EXPECT_FALSE(b.candy.hasCandy(row, column));
        // Row queries are checked just for rows off the board: for a position such as (2,0), row 2
        // exists and has candies. The column check below is conditional for the same reason.
        if (row < 1 || row > kRows) {
            EXPECT_FALSE(b.candy.hasRowCandy(row));
            EXPECT_EQ(b.candy.getRowList(row), nullptr);
        }
        if (column < 1 || column > kColumns) {
            EXPECT_EQ(b.candy.getColList(column), nullptr);
        }
    }
    EXPECT_EQ(b.board(), before);
    EXPECT_EQ(b.candy.getBombList()->size(), 1u);
    EXPECT_EQ(b.candy.getCount(), 12);
}

TEST(OffBoard, BarrierStore) {
    LogicBarr barr;
    barr.init(kRows, kColumns);
    // Unlike the candy store and the type grid, this store keeps records for cells outside its
    // size, so the checks in the loop start from an existing record.
    barr.setBarrByJsonList(offCells(4));
    for (auto [row, column] : offBoard()) {
        SCOPED_TRACE(std::to_string(row) + "x" + std::to_string(column));
        EXPECT_TRUE(barr.isExistBarr(row, column)) << "level entries off the board are kept";
        EXPECT_TRUE(barr.isDropInvalid(row, column));
        EXPECT_FALSE(barr.isHadBarrier(row, column, gc::BarrierType::STONE));
        auto record = barr.getBarr(row, column);
        ASSERT_NE(record, nullptr);
        barr.setBarr(row, column, record);
        barr.addBarrier(row, column, gc::BarrierType::ICE_1);
        EXPECT_FALSE(barr.isAllNoBarr(std::make_shared<PosList>(PosList{makePos(row, column)})));
        // Until this clear the cell counts as blocked; afterwards lookups give null and the cell
        // counts as free. The positions are all different, so each pass removes its own record and
        // the store ends up with none.
        barr.clear(row, column);
        EXPECT_FALSE(barr.isExistBarr(row, column));
        EXPECT_EQ(barr.getBarr(row, column), nullptr);
        EXPECT_TRUE(barr.isAllNoBarr(std::make_shared<PosList>(PosList{makePos(row, column)})));
    }
    EXPECT_FALSE(barr.hadBarr());
}

TEST(OffBoard, BombEngine) {
    RulesBoard b(kBoard);
    const std::string before = b.board();
    for (auto [row, column] : offBoard()) {
        SCOPED_TRACE(std::to_string(row) + "x" + std::to_string(column));
        auto cell = makePos(row, column);
        EXPECT_EQ(LogicBombList::getBombKeyByCL(row, column),
                  std::to_string(row) + "x" + std::to_string(column));
        EXPECT_EQ(b.bomb.checkBomb(row, column).list, nullptr);
        EXPECT_EQ(b.bomb.checkSwapBomb(cell, makePos(1, 1)), nullptr);

        auto list = std::make_shared<BombList>();
        for (int64_t kind : {bt::NORMAL, bt::HOR, bt::VER, bt::HOR_VER, bt::HOR_VER_FAT, bt::PKG, bt::PKG_END,
                             bt::FAT_PKG, bt::RAY}) {
            for (int64_t time : {int64_t{1}, int64_t{2}}) {
                auto bomb = std::make_shared<BeanBombInfo>(cell, kind, time);
                bomb->data = std::make_shared<BeanBombData>();
                // Row and column are exchanged for the partner cell: (0,2) gets (2,0), still off
                // the board, while (4,2) gets (2,4), a real cell. The blast must be empty with
                // either sort of partner.
                bomb->data->pos = makePos(column, row);
                EXPECT_TRUE(b.bomb.getPart2BombList(bomb)->empty()) << kind;
                b.bomb.addBombByPos(list, cell, bomb);
                b.bomb.addPkgBombToList(list, cell, bomb);
                b.bomb.addPairStrBombToList(list, bomb);
                b.bomb.addPairPkgStrBombToList(list, bomb);
                b.bomb.addPairPkgBombToList(list, bomb);
            }
        }
        b.bomb.addStrBombToList(list, cell, b.candy.getCandy(1, 2));
        b.bomb.addStrBombToList(list, cell, b.candy.getCandy(2, 3));
        // One list collects the output of the helpers across all kinds and counts. It may hold
        // records, provided that each lies in rows 1 to 3 and columns 1 to 4.
        for (const auto& [key, bomb] : *list) {
            EXPECT_GE(bomb->pos->row, 1) << key;
            EXPECT_LE(bomb->pos->row, kRows) << key;
            EXPECT_GE(bomb->pos->column, 1) << key;
            EXPECT_LE(bomb->pos->column, kColumns) << key;
        }

        b.bomb.addWaitBombList(cell);
        EXPECT_FALSE(b.bomb.isWaitBombExist(row, column));
        // The waiting list did not take the bomb, so moving or clearing it must change nothing
        // either; in particular the move may not create an entry at (1,1).
        b.bomb.changeWaitBombPos(cell, makePos(1, 1));
        b.bomb.clearWaitBombByBomb(std::make_shared<BeanBombInfo>(cell, bt::NORMAL, 1));

        // Nothing on the board has moved, but the pass still returns the pending bomb of (2,2), so
        // the result is one record rather than null.
        CandyMoveList landed{RulesBoard::landed(row, column)};
        BombListPtr pass = b.bomb.getBombListByDrop(&landed);
        ASSERT_NE(pass, nullptr) << "only the board's own pending bomb";
        EXPECT_EQ(pass->size(), 1u);
    }
    EXPECT_TRUE(b.bomb.waitBombListEmpty());
    EXPECT_TRUE(b.recorder.births.empty());
    // Each pass raised the pending bomb's count; otherwise the board is as it was.
    b.candy._getCandy(2, 2)->bombInfo->bombTime = 1;
    EXPECT_EQ(b.board(), before);
}

TEST(OffBoard, LandedListsLeavingTheBoardAndTheSpawnRows) {
    RulesBoard b("5 5 5");
    // The single row is a ready run of three, yet the answer is null: runs are looked for from
    // landed cells, and (0,1), (-1,2) and (2,2) all lie outside a 1 x 3 board. The null entry has
    // to be skipped.
    CandyMoveList landed{RulesBoard::landed(0, 1), RulesBoard::landed(-1, 2), RulesBoard::landed(2, 2),
                         nullptr};
    EXPECT_EQ(b.bomb.getBombListByDrop(&landed), nullptr);
}
