/*
 * Exercises a ledger that keeps an ordered set of board cells per key, and four debug hooks that
 * answer false. Cells go in one at a time, as a position list or as a bomb map, and come out by
 * position, by key or all together. Entries are matched by cell rather than by object, while the
 * object first handed in is the one stored. The ledger tests build their own ledger, so no state
 * passes between them.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicOp.h"

#include <gtest/gtest.h>

#include "zarvoroot/Pralix/Script/GameLogic/LogicDebug.h"

using namespace zarvoroot;
namespace op = GameConstants::LogicOpType;

TEST(LogicOp, NothingIsPendingBeforeTheFirstRecord) {
    LogicOp ledger;
    // The list is dereferenced without a check, so getOpList must hand back a real, empty list
    // even for a key that was never used.
    for (int key : op::all) {
        EXPECT_TRUE(ledger.isOpListEmpty(key));
        EXPECT_EQ(ledger.getOpCount(key), 0u);
        EXPECT_FALSE(ledger.isOpListExist(makePos(1, 1), key));
        EXPECT_TRUE(ledger.getOpList(key)->empty());
    }
}

TEST(LogicOp, ACellIsRecordedOnceAndOneRemovalEmptiesIt) {
    LogicOp ledger;
    ledger.addOpByObj(makePos(2, 3), op::SWAP);
    ledger.addOpByObj(makePos(2, 3), op::SWAP);
    // Were the second add kept as a duplicate, the count would be 2 and the single removal below
    // would leave an entry behind.
    EXPECT_EQ(ledger.getOpCount(op::SWAP), 1u);
    // Another object of the same cell is the same entry.
    ledger.delOpByPos(makePos(2, 3), op::SWAP);
    EXPECT_TRUE(ledger.isOpListEmpty(op::SWAP));
}

TEST(LogicOp, KeysAreSeparateAndRemovalKeepsTheOrder) {
    LogicOp ledger;
    auto a = makePos(1, 1), b = makePos(1, 2), c = makePos(1, 3);
    ledger.addOpByList(PosList{a, b, c}, op::DROP);
    ledger.addOpByObj(makePos(1, 2), op::BOMB);
    // A fresh object for cell (1,2) removes b from DROP, while the BOMB entry for the same cell
    // must survive.
    ledger.delOpByPos(makePos(1, 2), op::DROP);
    ledger.delOpByPos(makePos(9, 9), op::DROP);  // never recorded: no change
    // A null position is accepted and removes nothing.
    ledger.delOpByPos(nullptr, op::DROP);
    auto list = ledger.getOpList(op::DROP);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0], a);  // the caller's own object
    EXPECT_EQ((*list)[1], c);
    EXPECT_TRUE(ledger.isOpListExist(makePos(1, 2), op::BOMB));
    EXPECT_FALSE(ledger.isOpListExist(makePos(1, 2), op::DROP));
}

TEST(LogicOp, TheListIsLiveButAnUnusedKeysListIsNot) {
    LogicOp ledger;
    ledger.addOpByObj(makePos(4, 4), op::GEN_CANDY);
    auto live = ledger.getOpList(op::GEN_CANDY);
    ledger.addOpByObj(makePos(5, 5), op::GEN_CANDY);
    EXPECT_EQ(live->size(), 2u);

    auto unused = ledger.getOpList(op::TURN_TABLE_CANDY_LIST);
    // Writing into the list of an unused key records nothing, so cells have to be added through
    // the addOp methods.
    unused->push_back(makePos(1, 1));
    EXPECT_TRUE(ledger.isOpListEmpty(op::TURN_TABLE_CANDY_LIST));
}

TEST(LogicOp, BombMapsRecordEachBombsCellAndMeetPositionsAsOneCell) {
    LogicOp ledger;
    auto list = std::make_shared<BombList>();
    (*list)["3x3"] = std::make_shared<BeanBombInfo>(makePos(3, 3), GameConstants::BombType::NORMAL);
    (*list)["3x4"] = std::make_shared<BeanBombInfo>(makePos(3, 4), GameConstants::BombType::HOR);
    (*list)["nopos"] = std::make_shared<BeanBombInfo>();
    // The map gives two cells, (3,3) and (3,4), because the bomb without a position is skipped.
    // The list that follows repeats (3,4) and adds (3,5), which makes 3 entries.
    ledger.addOpByList(list, op::BOMB);
    ledger.addOpByList(std::make_shared<PosList>(PosList{makePos(3, 4), makePos(3, 5)}), op::BOMB);
    // Typed null pointers select each overload in turn, and both must leave the set as it was.
    ledger.addOpByList(BombListPtr(), op::BOMB);
    ledger.addOpByList(PosListPtr(), op::BOMB);
    EXPECT_EQ(ledger.getOpCount(op::BOMB), 3u);
    EXPECT_EQ(ledger.getOpList(op::BOMB)->front(), (*list)["3x3"]->pos);
}

TEST(LogicOp, ClearingDropsOneSetOrAll) {
    LogicOp ledger;
    ledger.addOpByObj(makePos(1, 1), op::SWAP);
    ledger.addOpByObj(makePos(1, 1), op::DROP);
    ledger.clearOp(op::SWAP);
    ledger.clearOp(op::SHOW_RAY_ANI);  // never used
    EXPECT_TRUE(ledger.isOpListEmpty(op::SWAP));
    EXPECT_FALSE(ledger.isOpListEmpty(op::DROP));
    ledger.clearAllOp();
    EXPECT_TRUE(ledger.isOpListEmpty(op::DROP));
}

TEST(LogicDebug, EveryHookLetsTheChainGoOn) {
    LogicDebug hooks;
    // Repeating the calls shows that a hook's answer does not change after earlier rounds.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(hooks.debugBombTime());
        EXPECT_FALSE(hooks.debugDropTime());
        EXPECT_FALSE(hooks.debugGenTime());
        EXPECT_FALSE(hooks.debugGameOverTime());
    }
}
