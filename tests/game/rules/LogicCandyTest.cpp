/*
 * Tests the grid of candies, from level placement through swaps to the bombs attached to it. Reads
 * come in two forms: getCandy gives a copy that must be stored again to count, while _getCandy
 * gives the stored record. A pending bomb is shared by both, so a change to it is seen at once.
 * Row and column maps are keyed by the other coordinate, and a null map means something different
 * from an empty one.
 */
#include <gtest/gtest.h>

#include "support/BoardText.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicCandy.h"

using namespace zarvoroot;
using namespace zarvoroot::boardtext;
namespace gc = zarvoroot::GameConstants;

namespace {

BeanBombInfoPtr pendingBomb(int64_t row, int64_t column, int64_t endType = gc::BombEndType::CLEAR) {
    auto bomb = std::make_shared<BeanBombInfo>(makePos(row, column), gc::BombType::NORMAL, 1);
    bomb->bombEndType = endType;
    return bomb;
}

void attach(LogicCandy& candy, const BeanBombInfoPtr& bomb) {
    auto list = std::make_shared<BombList>();
    (*list)["k"] = bomb;
    candy.addBomb(list);
}

}  // namespace

TEST(LogicCandy, LevelPlacementReservesPlaceholderCellsAndSkipsBadEntries) {
    LogicCandy candy;
    candy.init(3, 3);
    // An entry is row, column, type and subtype. 1x1 is a placeholder of type 0, while 1x2 has
    // type 0 as well but is a colour bomb. The entry without a subtype and the two with rows 4 and
    // 0 are skipped, so 2x2 is filled later like any free cell.
    const std::vector<LevelCandy> level = {
        {1, 1, 0, 1}, {1, 2, 0, 5}, {1, 3, 4, 3}, {2, 1, 8, 1}, {2, 2, 3, std::nullopt},
        {4, 1, 3, 1}, {0, 2, 3, 1},
    };
    candy.setCandyByJsonList(level);
    // The controller's fill passes over every cell that already holds a record.
    for (int64_t r = 1; r <= 3; ++r)
        for (int64_t c = 1; c <= 3; ++c)
            if (!candy.hasCandy(r, c)) candy.setCandyByType(5, gc::SpecCandyType::NORMAL, r, c);
    // Must follow the fill: the placeholder kept 1x1 occupied until now, and without it a 5 would
    // have been put there. The colour bomb stays, which leaves 8 of 9 cells filled.
    candy.clearCandyByJsonList(level);

    EXPECT_EQ(candyText(candy), tidy(R"(
        .  *  4v
        8  5  5
        5  5  5)"));
    EXPECT_TRUE(candy.hasCollectCandy());
    EXPECT_EQ(candy.getCount(), 8);
}

TEST(LogicCandy, GetCandyHandsOutCopiesSharingThePendingBomb) {
    LogicCandy candy;
    loadBoard("1 2 3\n4 . 6", candy);
    const std::pair<int64_t, int64_t> nothing[] = {{2, 2}, {0, 1}, {1, 4}, {3, 1}, {-1, -1}};
    for (auto [row, column] : nothing)
        EXPECT_EQ(candy.getCandy(row, column), nullptr) << row << "x" << column;

    auto bomb = pendingBomb(1, 2);
    attach(candy, bomb);
    auto copy = candy.getCandy(1, 2);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), candy._getCandy(1, 2).get());
    EXPECT_EQ(copy->bombInfo.get(), bomb.get());
    // Only the copy becomes a wrapped 6; the board keeps its 2 until setCandy below.
    copy->setType(6, gc::SpecCandyType::PACKING);
    EXPECT_EQ(candy._getCandy(1, 2)->type, 2) << "a copy changes nothing until it is stored";
    // Copying a candy copies the pointer to its bomb, so this count changes on the board without
    // any store.
    copy->bombInfo->bombTime = 2;
    EXPECT_EQ(candy._getCandy(1, 2)->bombInfo->bombTime, 2) << "the bomb record is shared";
    candy.setCandy(1, 2, copy);
    EXPECT_EQ(candy._getCandy(1, 2)->type, 6);
}

TEST(LogicCandy, SetCandyByTypeKeepsThePendingBomb) {
    LogicCandy candy;
    loadBoard("1 2", candy);
    auto bomb = pendingBomb(1, 1);
    attach(candy, bomb);
    // The type and subtype are replaced, but the bomb of the old candy carries over to the new
    // one.
    candy.setCandyByType(3, gc::SpecCandyType::VERTICAL_STRIPE, 1, 1);
    auto stored = candy._getCandy(1, 1);
    EXPECT_EQ(stored->type, 3);
    EXPECT_EQ(stored->subtype, gc::SpecCandyType::VERTICAL_STRIPE);
    EXPECT_EQ(stored->bombInfo.get(), bomb.get());
}

TEST(LogicCandy, TwoSwapsOfBombFreeCellsRestoreTheBoard) {
    LogicCandy candy;
    loadBoard("1 2h\n3w *", candy);
    const std::string before = candyText(candy);
    auto a = makePos(1, 2);
    auto b = makePos(2, 2);
    candy.changeCandyPos(a, b);
    EXPECT_EQ(candyText(candy), tidy("1 *\n3w 2h"));
    // The same two positions are used again, so a swap must not alter how they address the cells.
    candy.changeCandyPos(a, b);
    EXPECT_EQ(candyText(candy), before);
    for (int64_t r = 1; r <= 2; ++r)
        for (int64_t c = 1; c <= 2; ++c) {
            // The text shows only what stands where; a candy also holds its own row and column,
            // and these must follow it back.
            EXPECT_EQ(candy._getCandy(r, c)->row, r);
            EXPECT_EQ(candy._getCandy(r, c)->column, c);
        }
    candy.changeCandyPos(a, makePos(5, 5));
    candy.changeCandyPos(a, nullptr);
    EXPECT_EQ(candyText(candy), before) << "a swap with an off-board or missing cell does nothing";
}

TEST(LogicCandy, SwapWithOnePendingBombLeavesBothCellsOnThatRecord) {
    LogicCandy candy;
    loadBoard("1 2", candy);
    auto bomb = pendingBomb(1, 1);
    attach(candy, bomb);
    candy.changeCandyPos(makePos(1, 1), makePos(1, 2));
    EXPECT_EQ(candy._getCandy(1, 1)->type, 2);
    EXPECT_EQ(candy._getCandy(1, 2)->type, 1);
    // The cell that had no bomb ends up with the same record as its partner, not with null or a
    // second record. After the swap the bomb's position is 1x2, where its candy went.
    EXPECT_EQ(candy._getCandy(1, 1)->bombInfo.get(), bomb.get());
    EXPECT_EQ(candy._getCandy(1, 2)->bombInfo.get(), bomb.get());
    EXPECT_EQ(bomb->pos->column, 2) << "the bomb moved with its candy";
}

TEST(LogicCandy, BombListIsKeyedByCellAndAbsentWithoutBombs) {
    LogicCandy candy;
    loadBoard("1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5", candy);
    // No bombs gives nullptr, so callers must check before reading the list.
    EXPECT_EQ(candy.getBombList(), nullptr);

    auto clear = pendingBomb(3, 5);
    auto show = pendingBomb(2, 1, gc::BombEndType::SHOW);
    attach(candy, clear);
    attach(candy, show);
    // 9x9 is off the 3 by 5 board, so this bomb finds no candy and is dropped, leaving two.
    attach(candy, pendingBomb(9, 9));
    auto list = candy.getBombList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 2u);
    EXPECT_EQ(list->at("3x5").get(), clear.get());
    EXPECT_EQ(list->at("2x1").get(), show.get());

    // Bombs that end with CLEAR are taken off, and the one that ends with SHOW remains.
    candy.clearBomb();
    list = candy.getBombList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 1u);
    EXPECT_EQ(list->count("2x1"), 1u) << "only bombs that keep their candy shown stay";
}

TEST(LogicCandy, RowAndColumnSlices) {
    LogicCandy candy;
    candy.init(3, 3);
    EXPECT_EQ(candy.getRowList(1), nullptr) << "nothing placed yet";
    EXPECT_EQ(candy.getColList(1), nullptr);

    loadBoard("1 . 3\n. . .\n7 . 2", candy);
    ASSERT_NE(candy.getRowList(2), nullptr);
    // Once a board is loaded, an empty row gives an empty map. Null is left for a row off the
    // board or a board with nothing placed.
    EXPECT_TRUE(candy.getRowList(2)->empty());
    EXPECT_FALSE(candy.hasRowCandy(2));
    EXPECT_TRUE(candy.hasRowCandy(3));
    EXPECT_EQ(candy.getRowList(1)->size(), 2u);
    EXPECT_EQ(candy.getRowList(1)->at(3).get(), candy._getCandy(1, 3).get()) << "the stored row itself";
    EXPECT_EQ(candy.getRowList(4), nullptr);
    EXPECT_EQ(candy.getRowList(0), nullptr);

    auto column = candy.getColList(1);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->size(), 2u);
    // A column's map is keyed by row, so the 7 is found under 3, and it holds the stored candy.
    EXPECT_EQ(column->at(3).get(), candy._getCandy(3, 1).get());
    EXPECT_TRUE(candy.getColList(2)->empty());
    EXPECT_EQ(candy.getColList(4), nullptr);

    candy.clearAll();
    EXPECT_EQ(candy.getRowList(1), nullptr);
    EXPECT_TRUE(candy.getList().empty());
}

// A column's kept map follows every change of the column's cells; a map handed out earlier stays as it was.
TEST(LogicCandy, ColumnMapFollowsTheColumnsChanges) {
    LogicCandy candy;
    candy.init(3, 3);
    loadBoard("1 . 3\n. . .\n7 . 2", candy);
    auto before = candy.getColList(1);
    ASSERT_NE(before, nullptr);
    // The very same map is handed out until the column changes.
    EXPECT_EQ(candy.getColList(1), before) << "kept while the column stays";

    candy.clearCandy(3, 1);
    candy.setCandyByType(4, gc::SpecCandyType::NORMAL, 2, 1);
    // This cell is in column 2, so it must show up there and not in column 1, which keeps rows 1
    // and 2.
    candy.setCandyByType(5, gc::SpecCandyType::NORMAL, 2, 2);
    auto after = candy.getColList(1);
    ASSERT_NE(after, nullptr);
    // Row 3 was cleared and row 2 was added, so the size is 2 as before; the keys below tell the
    // new map from the old.
    EXPECT_EQ(after->size(), 2u);
    EXPECT_EQ(after->at(2).get(), candy._getCandy(2, 1).get());
    EXPECT_EQ(after->count(3), 0u);
    EXPECT_EQ(before->size(), 2u) << "the earlier map is left as it was";
    EXPECT_EQ(before->count(3), 1u);
    EXPECT_EQ(candy.getColList(2)->size(), 1u);

    // A swap between columns must refresh both of their maps: the 1 and the 3 change places in row
    // 1.
    candy.changeCandyPos(makePos(1, 1), makePos(1, 3));
    EXPECT_EQ(candy.getColList(1)->at(1)->type, 3);
    EXPECT_EQ(candy.getColList(3)->at(1)->type, 1);
    candy.clearAll();
    EXPECT_EQ(candy.getColList(1), nullptr);
}

TEST(LogicCandy, InitKeepsTheCandiesAndAddBombSkipsEmptyCells) {
    LogicCandy candy;
    loadBoard("1 .", candy);
    // Setting a size again does not empty the grid, so a caller that wants a fresh board has to
    // clear it.
    candy.init(2, 2);
    EXPECT_TRUE(candy.hasCandy(1, 1));

    auto list = std::make_shared<BombList>();
    (*list)["1x1"] = pendingBomb(1, 1);
    (*list)["1x2"] = pendingBomb(1, 2);
    // 1x2 holds no candy to carry a bomb, so only the one at 1x1 is attached. A null list is
    // ignored.
    candy.addBomb(list);
    candy.addBomb(nullptr);
    EXPECT_EQ(candy.getBombList()->size(), 1u);
}
