/*
 * Exercises the records a board is built from: cells, candies with pending bombs, movement traces,
 * barrier stacks, boxes, grass and turntables. Much of it concerns identity: positions, bomb
 * records and layer lists are held by shared pointer, so a change made through one holder must
 * reach the others. That is why many checks compare addresses with get() and not only values. The
 * rest covers empty, null and oversized input.
 */
#include <gtest/gtest.h>

#include "zarvoroot/Pralix/Script/Bean/BeanBox.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyMoveInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGrass.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGridBarrierInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanSubBoard.h"
#include "zarvoroot/Pralix/Script/Bean/BeanTurntableInfo.h"
#include "zarvoroot/common/script/utility.h"

using namespace zarvoroot;
namespace gc = zarvoroot::GameConstants;

TEST(BeanSubBoard, OnlySolidCellsAreValid) {
    // isValid accepts only the two solid cell types. The unknown 17 is rejected, so the check is
    // more than "not NONE".
    const std::pair<int, bool> cases[] = {{gc::gridtype::NONE, false},
                                          {gc::gridtype::SOLID_NONE, false},
                                          {gc::gridtype::SOLID_LIGHT, true},
                                          {gc::gridtype::SOLID_DARK, true},
                                          {17, false}};
    for (auto [type, valid] : cases) EXPECT_EQ(BeanSubBoard(type, 1, 1).isValid(), valid) << type;
    BeanSubBoard cell(gc::gridtype::SOLID_LIGHT, 2, 3);
    cell.setType(gc::gridtype::SOLID_NONE);
    EXPECT_FALSE(cell.isValid());
}

TEST(BeanCandyInfo, Validity) {
    // Type 0 alone does not say whether a cell is empty: with subtype RAY it is a real candy, with
    // other subtypes an empty mark. Checks for emptiness must therefore look at both numbers.
    struct Case {
        int type, subtype;
        bool valid;
    };
    const Case cases[] = {
        {0, gc::SpecCandyType::RAY, true},       // colour bomb
        {0, gc::SpecCandyType::NORMAL, false},   // empty mark
        {0, gc::SpecCandyType::PACKING, false},  // empty mark of another kind
        {7, gc::SpecCandyType::NORMAL, true},    // collect item
        {3, gc::SpecCandyType::VERTICAL_STRIPE, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BeanCandyInfo(c.type, c.subtype, 1, 1).isValid(), c.valid) << c.type;
    BeanCandyInfo candy(0, gc::SpecCandyType::NORMAL, 1, 1);
    candy.setType(2, gc::SpecCandyType::PACKING);
    EXPECT_EQ(candy.type, 2);
    EXPECT_EQ(candy.subtype, gc::SpecCandyType::PACKING);
}

TEST(BeanCandyInfo, SetPosMovesThePendingBombInPlace) {
    BeanCandyInfo candy(2, gc::SpecCandyType::PACKING, 3, 4);
    // Kept apart from the candy to show that setPos writes into this very object. If it stored a
    // new position, the bomb list would go on pointing to the old cell.
    BoardPosPtr bombPos = makePos(3, 4);
    candy.bombInfo = std::make_shared<BeanBombInfo>(bombPos, gc::BombType::PKG, 1);
    // The key is plain text and does not follow the move: afterwards the record for row 5 is still
    // found under "3x4".
    BombList list{{"3x4", candy.bombInfo}};

    candy.setPos(5, 4);

    EXPECT_EQ(candy.row, 5);
    EXPECT_EQ(bombPos->row, 5);
    EXPECT_EQ(list.at("3x4")->pos.get(), bombPos.get());
    EXPECT_EQ(list.at("3x4")->pos->row, 5);
    EXPECT_EQ(list.at("3x4")->pos->column, 4);
}

TEST(BeanCandyInfo, SetPosMovesALinkedBombRecordButNotABarePartnerCell) {
    BeanCandyInfo linked(1, gc::SpecCandyType::NORMAL, 3, 2);
    linked.bombInfo = std::make_shared<BeanBombInfo>(makePos(3, 2), gc::BombType::BOMB_BEGIN, 2);
    auto partner = std::make_shared<BeanBombInfo>(makePos(4, 3), gc::BombType::BOMB_END, 2);
    linked.bombInfo->data = std::make_shared<BeanBombData>();
    linked.bombInfo->data->bomb = partner;

    // The linked record moves by the same offset as the candy. From (3, 2) to (5, 1) is +2 rows
    // and -1 column, so the partner goes from (4, 3) to (6, 2).
    linked.setPos(5, 1);
    EXPECT_EQ(partner->pos->row, 6);
    EXPECT_EQ(partner->pos->column, 2);

    BeanCandyInfo pair(4, gc::SpecCandyType::PACKING, 3, 2);
    pair.bombInfo = std::make_shared<BeanBombInfo>(makePos(3, 2), gc::BombType::FAT_PKG, 1);
    BoardPosPtr partnerCell = makePos(3, 3);
    pair.bombInfo->data = std::make_shared<BeanBombData>();
    // Here the data holds only a cell and no bomb record. setPos moves the bomb's own position to
    // row 5 and leaves this cell at (3, 3).
    pair.bombInfo->data->pos = partnerCell;

    pair.setPos(5, 2);
    EXPECT_EQ(pair.bombInfo->pos->row, 5);
    EXPECT_EQ(partnerCell->row, 3);
    EXPECT_EQ(partnerCell->column, 3);
}

TEST(BeanCandyInfo, SetPosWithoutBombMovesOnlyTheCandy) {
    BeanCandyInfo candy(1, gc::SpecCandyType::NORMAL, 1, 1);
    // Most candies carry no pending bomb, so setPos has to work with a null bombInfo, and it does
    // not create one.
    candy.setPos(2, 3);
    EXPECT_EQ(candy.row, 2);
    EXPECT_EQ(candy.column, 3);
    EXPECT_EQ(candy.bombInfo, nullptr);
}

TEST(BeanBombInfo, Defaults) {
    BoardPosPtr p = makePos(2, 2);
    BeanBombInfo bomb(p, gc::BombType::HOR);
    // The record keeps the caller's pointer and not a copy, so whoever holds that position can
    // move the bomb.
    EXPECT_EQ(bomb.pos.get(), p.get());
    EXPECT_EQ(bomb.bombEndType, gc::BombEndType::CLEAR);
    EXPECT_EQ(bomb.bombTime, 0);
    EXPECT_EQ(bomb.bombReason, gc::BombReason::UNDEFINE);
    EXPECT_EQ(bomb.score, 0);
    // Both pointers start null and need a check before use.
    EXPECT_EQ(bomb.data, nullptr);
    EXPECT_EQ(bomb.genCandyList, nullptr);
    EXPECT_FALSE(bomb.isShowGrass);
}

TEST(BeanCandyMoveInfo, StepsAndSlant) {
    struct Case {
        const char* name;
        // Each leg is a start cell and a target cell, both written as row and column.
        std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> legs;
        const char* stepText;
        bool slant;
    };
    // A leg costs the rows it covers, plus 0.414 if it changes column. In the first case 3 rows
    // straight down and 1 row diagonally give 3 + 1.414 = 4.414. The purely sideways leg costs 0 +
    // 0.414, and going from row -1 to row 3 costs 4.
    const Case cases[] = {
        {"straight then diagonal", {{{1, 3}, {4, 3}}, {{4, 3}, {5, 4}}}, "4.414", true},
        {"straight legs only", {{{0, 2}, {2, 2}}, {{2, 2}, {5, 2}}}, "5", false},
        {"one sideways leg", {{{3, 3}, {3, 4}}}, "0.414", true},
        {"spawn row above the board", {{{-1, 5}, {3, 5}}}, "4", false},
    };
    for (const Case& c : cases) {
        const auto& first = c.legs.front();
        BeanCandyMoveInfo move(makePos(first.first.first, first.first.second),
                               makePos(first.second.first, first.second.second), 2, 1);
        // The constructor has already recorded the first leg, so the loop begins with the second.
        for (size_t i = 1; i < c.legs.size(); ++i) {
            const auto& leg = c.legs[i];
            move.addTraceList(makePos(leg.first.first, leg.first.second),
                              makePos(leg.second.first, leg.second.second));
        }
        // Compared as text, so small rounding errors from summing 0.414 do not matter.
        EXPECT_EQ(numberText(move.step), c.stepText) << c.name;
        EXPECT_EQ(move.isHadSlant(), c.slant) << c.name;
        EXPECT_EQ(move.traceList->size(), c.legs.size()) << c.name;
        // The overall target follows the last leg added, while the start stays at the beginning of
        // the first.
        EXPECT_EQ(move.targetPos->row, c.legs.back().second.first) << c.name;
        EXPECT_EQ(move.startPos->row, first.first.first) << c.name;
    }
}

TEST(BeanCandyMoveInfo, LegsShareTheirPositions) {
    BoardPosPtr a = makePos(1, 1), b = makePos(2, 1);
    BeanCandyMoveInfo move(a, b, 1, 1);
    EXPECT_EQ((*move.traceList)[0].startPos.get(), a.get());
    EXPECT_EQ((*move.traceList)[0].targetPos.get(), b.get());
    EXPECT_EQ(move.targetPos.get(), b.get());
}

TEST(BeanCandyMoveInfo, MissingPositionAddsNoLeg) {
    // Without both ends there is no leg to record: the trace stays empty and the step cost 0,
    // though the list itself exists.
    BeanCandyMoveInfo move(nullptr, makePos(2, 1), 1, 1);
    EXPECT_TRUE(move.traceList->empty());
    EXPECT_EQ(move.step, 0);
    move.addTraceList(makePos(2, 1), nullptr);
    EXPECT_TRUE(move.traceList->empty());
}

TEST(BeanGridBarrierInfo, BlastHitsByPriority) {
    namespace bt = gc::BarrierType;
    struct Case {
        const char* name;
        std::vector<int> layers;
        int expected;  // 0: nothing
        size_t index;  // which stored layer
    };
    // The type decides first: ICE_2 wins over ICE_1, ROPE over ICE_1 and STONE over ROPE, in
    // whatever order they were added. Only between equal types does the earlier layer win.
    const Case cases[] = {
        {"ice then rope", {bt::ICE_1, bt::ROPE}, bt::ROPE, 1},
        {"double then single ice", {bt::ICE_2, bt::ICE_1}, bt::ICE_2, 0},
        {"single ice then double ice", {bt::ICE_1, bt::ICE_2}, bt::ICE_2, 1},
        {"stone beats rope", {bt::ROPE, bt::STONE}, bt::STONE, 1},
        {"first of two ropes", {bt::ROPE, bt::ROPE}, bt::ROPE, 0},
        {"empty stack", {}, 0, 0},
    };
    for (const Case& c : cases) {
        BeanGridBarrierInfo stack(4, 5);
        for (int t : c.layers) stack.addBarrier(t);
        BeanBarrierInfoPtr hit = stack.getBombBarr();
        if (c.expected == 0) {
            // An empty stack has no layer for index to point to, so the remaining checks are
            // skipped.
            EXPECT_EQ(hit, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_EQ(hit->type, c.expected) << c.name;
        // The hit is the stored layer itself, so changing it changes the stack.
        EXPECT_EQ(hit.get(), (*stack.barrList)[c.index].get()) << c.name;
        // addBarrier gives a new layer the cell of its stack.
        EXPECT_EQ(hit->row, 4);
        EXPECT_EQ(hit->column, 5);
    }
}

TEST(BeanGridBarrierInfo, DeleteByTypeKeepsTheOthersInOrder) {
    namespace bt = gc::BarrierType;
    BeanGridBarrierInfo stack(1, 1);
    stack.addBarrier(bt::ICE_1);
    stack.addBarrier(bt::ROPE);
    stack.addBarrier(bt::ICE_1);
    // Removes both ICE_1 layers, the one before the rope and the one after it, not just the first
    // match.
    stack.delBarrByType(bt::ICE_1);
    EXPECT_EQ(stack.getBarrCount(), 1);
    EXPECT_EQ(stack.hasBarr(bt::ROPE)->type, bt::ROPE);
    EXPECT_EQ(stack.hasBarr(bt::ICE_1), nullptr);
}

TEST(BeanGridBarrierInfo, StackWithoutListBehavesEmpty) {
    BeanGridBarrierInfo stack(1, 1);
    // The list is null until a layer is added or a list is set, so the queries and deletions below
    // must accept null.
    EXPECT_EQ(stack.barrList, nullptr);
    EXPECT_EQ(stack.getBarrCount(), 0);
    EXPECT_EQ(stack.hasBarr(gc::BarrierType::ROPE), nullptr);
    EXPECT_EQ(stack.getBombBarr(), nullptr);
    stack.delBarrByType(gc::BarrierType::ROPE);
    stack.delAllBarr();
    EXPECT_EQ(stack.getBarrCount(), 0);
}

TEST(BeanGridBarrierInfo, LayerListIsSharedByItsHolders) {
    BeanGridBarrierInfo stack(2, 2);
    // The layers go in before the copy is made. A copy of a stack without a list would hold only
    // null and would not see a list created later.
    stack.addBarrier(gc::BarrierType::ICE_2);
    stack.addBarrier(gc::BarrierType::ROPE);
    BeanGridBarrierInfo copy = stack;  // a store read hands out a copy sharing the list
    // Deleting edits the shared list in place, which is why the copy also drops to one layer.
    stack.delBarrByType(gc::BarrierType::ROPE);
    EXPECT_EQ(copy.getBarrCount(), 1);
    // Only ICE_2 is left, so it is the hit. Turning it into ICE_1 shows in both stacks, because
    // they hold the same layer object.
    stack.getBombBarr()->type = gc::BarrierType::ICE_1;
    EXPECT_EQ(copy.hasBarr(gc::BarrierType::ICE_1).get(), stack.hasBarr(gc::BarrierType::ICE_1).get());
    stack.delAllBarr();
    EXPECT_EQ(copy.getBarrCount(), 0);

    auto replacement = std::make_shared<BeanBarrierList>();
    // Setting another list ends the sharing. The stone goes into the replacement, while the copy
    // keeps the old list, now empty.
    stack.setBarrierList(replacement);
    stack.addBarrier(gc::BarrierType::STONE);
    EXPECT_EQ(replacement->size(), 1u);
    EXPECT_EQ(copy.getBarrCount(), 0);
}

TEST(BeanBox, AreaIsRowByRowAndKept) {
    BeanBox box(makePos(2, 3), 2, 3);
    PosListPtr area = box.getAreaPosList();
    const std::vector<std::pair<int, int>> expected = {{2, 3}, {2, 4}, {2, 5}, {3, 3}, {3, 4}, {3, 5}};
    ASSERT_EQ(area->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*area)[i]->row, expected[i].first) << i;
        EXPECT_EQ((*area)[i]->column, expected[i].second) << i;
    }
    // The area is worked out once and then kept with positions of its own. Moving the box
    // afterwards changes neither the list nor its first cell, which stays in row 2.
    box.pos->row = 7;
    EXPECT_EQ(box.getAreaPosList().get(), area.get());
    EXPECT_EQ((*box.getAreaPosList())[0]->row, 2);
}

TEST(BeanBox, IsInArea) {
    BeanBox box(makePos(2, 3), 2, 3);
    // Rows 2 to 3 and columns 3 to 5 are inside. The far edge is exclusive, so row 2 + 2 = 4 and
    // column 3 + 3 = 6 are out.
    const std::pair<std::pair<int, int>, bool> cases[] = {
        {{2, 3}, true}, {{3, 5}, true}, {{4, 3}, false}, {{2, 6}, false}, {{1, 3}, false}};
    for (auto [cell, inside] : cases)
        EXPECT_EQ(box.isInArea(makePos(cell.first, cell.second)), inside) << cell.first << "," << cell.second;
    EXPECT_FALSE(box.isInArea(nullptr));
}

TEST(BeanBox, IsCollectedNeedsEveryCoveredCell) {
    BeanBox box(makePos(1, 1), 2, 2);
    // The extra cell (5, 5) does no harm: what counts is that all four covered cells are in the
    // list. The next list has only two of them.
    auto all = std::make_shared<PosList>(
        PosList{makePos(1, 1), makePos(1, 2), makePos(2, 1), makePos(2, 2), makePos(5, 5)});
    auto some = std::make_shared<PosList>(PosList{makePos(1, 1), makePos(2, 2)});
    EXPECT_TRUE(box.isCollected(all));
    EXPECT_FALSE(box.isCollected(some));
    EXPECT_FALSE(box.isCollected(nullptr));
    EXPECT_FALSE(box.isCollected(std::make_shared<PosList>()));
}

TEST(BeanBox, IsPosExist) {
    auto list = std::make_shared<PosList>(PosList{makePos(3, 4)});
    EXPECT_TRUE(BeanBox::isPosExist(3, 4, list));
    EXPECT_FALSE(BeanBox::isPosExist(4, 3, list));
    // An absent row matches no position.
    EXPECT_FALSE(BeanBox::isPosExist(std::nullopt, 4, list));
    EXPECT_FALSE(BeanBox::isPosExist(3, 4, std::make_shared<PosList>()));
    EXPECT_FALSE(BeanBox::isPosExist(3, 4, nullptr));
}

TEST(BeanBox, AbsurdSizesStayBounded) {
    // Adding these sizes to the starting row would overflow, and listing that many cells would
    // exhaust memory. Each side is therefore limited to kMaxBoardSide.
    BeanBox huge(makePos(INT64_MAX, 1), INT64_MAX, INT64_MAX);
    EXPECT_EQ(huge.getAreaPosList()->size(), static_cast<size_t>(kMaxBoardSide * kMaxBoardSide));
    // Even its own bounded list of cells does not make such a box count as collected.
    EXPECT_FALSE(huge.isCollected(huge.getAreaPosList()));
    // A negative side covers no cells, so not even the box's own corner is inside.
    BeanBox negative(makePos(1, 1), -2, 3);
    EXPECT_TRUE(negative.getAreaPosList()->empty());
    EXPECT_FALSE(negative.isInArea(makePos(1, 1)));
    BeanBox nowhere(nullptr, 2, 2);
    EXPECT_TRUE(nowhere.getAreaPosList()->empty());
}

TEST(BeanGrass, DefaultsToOrigin) {
    BeanGrass grass;
    EXPECT_EQ(grass.row, 0);
    EXPECT_EQ(grass.column, 0);
}

TEST(BeanTurntableInfo, KeepsItsTopLeftPosition) {
    BoardPosPtr p = makePos(3, 3);
    BeanTurntableInfo t(p, gc::turntabletype::CLOCKWISE);
    // Shared with the caller, as with bombs and traces; no copy is made.
    EXPECT_EQ(t.pos.get(), p.get());
    EXPECT_EQ(t.type, gc::turntabletype::CLOCKWISE);
}
