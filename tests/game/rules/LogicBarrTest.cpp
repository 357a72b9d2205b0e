/*
 * Exercises the store of barrier layers, which keeps a stack of layers per cell and answers
 * whether a cell is blocked. Level entries are row, column and type; those naming the same cell
 * pile up in one record. Two kinds of question must be kept apart: some look only at the stored
 * records, while others check the board size first and treat a position outside it as off the
 * board.
 */
#include <gtest/gtest.h>

#include "zarvoroot/Pralix/Script/GameLogic/LogicBarr.h"

using namespace zarvoroot;
namespace bt = zarvoroot::GameConstants::BarrierType;

namespace {

LogicBarr levelBarriers(const std::vector<LevelCell>& entries) {
    LogicBarr barr;
    // The size must be set before the entries are read, because init empties the store and would
    // drop them.
    barr.init(4, 4);
    barr.setBarrByJsonList(entries);
    return barr;
}

}  // namespace

TEST(LogicBarr, EntriesOfOneCellBuildAStackInListOrder) {
    LogicBarr barr = levelBarriers({{2, 2, 2}, {2, 2, 1}});
    auto record = barr.getBarr(2, 2);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->getBarrCount(), 2);
    EXPECT_EQ((*record->barrList)[0]->type, bt::ICE_1);
    EXPECT_EQ((*record->barrList)[1]->type, bt::ROPE);
    EXPECT_TRUE(barr.isHadBarrier(2, 2, bt::ICE_1));
    EXPECT_TRUE(barr.isHadBarrier(2, 2, bt::ROPE));
    EXPECT_FALSE(barr.isHadBarrier(2, 2, bt::STONE));
}

TEST(LogicBarr, AnEntryOffTheBoardIsStoredButAnswersAsOffTheBoard) {
    LogicBarr barr = levelBarriers({{6, 1, 2}});
    EXPECT_TRUE(barr.hadBarr());
    EXPECT_EQ(barr.getList().at(6).at(1)->row, 6);
    // Row 6 lies outside the 4 by 4 board, so the size check answers before the stored ice is
    // looked at. isExistBarr makes no such check and still finds the record.
    EXPECT_FALSE(barr.isHadBarrier(6, 1, bt::ICE_1));
    EXPECT_TRUE(barr.isDropInvalid(6, 1));
    EXPECT_TRUE(barr.isExistBarr(6, 1));
}

TEST(LogicBarr, DropTest) {
    LogicBarr barr = levelBarriers({{1, 1, 2}, {1, 2, 3}, {1, 3, 1}, {1, 4, 4}});
    struct Case {
        int64_t row, column;
        bool invalid;
    };
    // Types 2 and 3 let a candy drop, types 1 and 4 block it, and a cell without barriers is open.
    // The last five positions lie just or well outside the board and count as blocked.
    const Case cases[] = {{1, 1, false}, {1, 2, false}, {1, 3, true}, {1, 4, true}, {2, 2, false},
                          {0, 1, true},  {-3, 1, true}, {5, 1, true}, {1, 0, true}, {1, 5, true}};
    for (const Case& c : cases)
        EXPECT_EQ(barr.isDropInvalid(c.row, c.column), c.invalid) << c.row << "x" << c.column;
}

TEST(LogicBarr, LayerRemovedThroughAHandedOutRecordIsGoneAtOnce) {
    LogicBarr barr = levelBarriers({{3, 1, 1}});
    // Handed out records are the stored ones, so this changes the store. Removing the last layer
    // leaves an empty record behind, which exists until clear drops it.
    barr.getBarr(3, 1)->delBarrByType(bt::ROPE);
    EXPECT_FALSE(barr.isHadBarrier(3, 1, bt::ROPE));
    EXPECT_TRUE(barr.isExistBarr(3, 1));
    barr.clear(3, 1);
    EXPECT_FALSE(barr.isExistBarr(3, 1));
    EXPECT_FALSE(barr.hadBarr());
}

TEST(LogicBarr, SetBarrMovesTheStackAndItsLayers) {
    LogicBarr barr = levelBarriers({{1, 1, 2}, {1, 1, 1}});
    auto record = barr.getBarr(1, 1);
    barr.setBarr(1, 1, nullptr);
    // Storing a record under a new cell must rewrite the position in the record and in its layers,
    // or they would still name 1x1.
    barr.setBarr(2, 3, record);
    EXPECT_FALSE(barr.isExistBarr(1, 1));
    auto moved = barr.getBarr(2, 3);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->row, 2);
    EXPECT_EQ(moved->column, 3);
    for (const auto& layer : *moved->barrList) {
        EXPECT_EQ(layer->row, 2);
        EXPECT_EQ(layer->column, 3);
    }
}

TEST(LogicBarr, AreaFreeOfObstacles) {
    LogicBarr barr = levelBarriers({{2, 2, 2}});
    // A missing or empty area is not free: the answer is true only if there is at least one cell
    // to check.
    EXPECT_FALSE(barr.isAllNoBarr(nullptr));
    EXPECT_FALSE(barr.isAllNoBarr(std::make_shared<PosList>()));
    EXPECT_TRUE(barr.isAllNoBarr(std::make_shared<PosList>(PosList{makePos(1, 1), makePos(1, 2)})));
    EXPECT_FALSE(barr.isAllNoBarr(std::make_shared<PosList>(PosList{makePos(1, 1), makePos(2, 2)})));
}

TEST(LogicBarr, WithoutABoardSizeNothingCarriesALayer) {
    LogicBarr barr;
    // Before init the size is unset, so even 1x1 is off the board and the added layer cannot be
    // seen.
    barr.addBarrier(1, 1, bt::STONE);
    EXPECT_FALSE(barr.isHadBarrier(1, 1, bt::STONE));
    EXPECT_TRUE(barr.isDropInvalid(1, 1));
    barr.init(2, 2);
    EXPECT_FALSE(barr.hadBarr()) << "init empties the store";
}

TEST(LogicBarr, ServesTheBoxesAsTheirBarrierView) {
    LogicBarr barr = levelBarriers({{2, 2, 2}});
    const LogicBoxBarriers& view = barr;
    EXPECT_FALSE(view.isAllNoBarr(std::make_shared<PosList>(PosList{makePos(2, 2)})));
}
