/*
 * Exercises the list of bombs waiting on the board, the passes that clear, move or return its
 * records, and the linking of two bombs into a pair. Apart from the neighbour test, each test
 * builds a RulesBoard from text, feeds cells or hand-made records to the bomb logic, and compares
 * the resulting list with a text picture in which a dot is a cell without a record. Records are
 * shared pointers, so several tests also compare addresses to tell a kept or linked record from a
 * new one.
 */
#include <gtest/gtest.h>

#include "RulesBoard.h"

using namespace zarvoroot;
using namespace zarvoroot::rulestest;
using boardtext::tidy;
namespace bt = zarvoroot::GameConstants::BombType;
namespace et = zarvoroot::GameConstants::BombEndType;

// The kind of record follows the candy on the cell: the plain digits 1, 4w and the star come out
// as n, w and r, in the same places as on the board.
TEST(WaitList, AddingByKindOncePerCell) {
    RulesBoard b("1 2h 3v\n4w * 8");
    EXPECT_TRUE(b.bomb.waitBombListEmpty());
    for (int64_t r = 1; r <= 2; ++r)
        for (int64_t c = 1; c <= 3; ++c) b.bomb.addWaitBombList(makePos(r, c));
    // Holding this pointer keeps the record alive, so an equal address after the second add proves
    // that the list kept it and did not build a new one.
    auto twice = b.bomb.candyBombList()->at("1x2");
    b.bomb.addWaitBombList(makePos(1, 2));
    EXPECT_EQ(b.bomb.candyBombList()->at("1x2").get(), twice.get());
    EXPECT_EQ(b.bombs(b.bomb.candyBombList()), tidy("n h v\nw r n"));
    EXPECT_TRUE(b.bomb.isWaitBombExist(2, 2));
    EXPECT_FALSE(b.bomb.isWaitBombExist(3, 1));

    // The first list is a separate container over the same six records; the second holds just the
    // record of the star cell 2x2.
    auto [all, rays] = b.bomb.getWaitBombList();
    EXPECT_EQ(all->size(), 6u);
    EXPECT_NE(all.get(), b.bomb.candyBombList().get());
    EXPECT_EQ(all->at("1x2").get(), twice.get()) << "records are shared";
    ASSERT_EQ(rays->size(), 1u);
    EXPECT_EQ(rays->count("2x2"), 1u);

    b.bomb.clear();
    EXPECT_TRUE(b.bomb.waitBombListEmpty());
}

TEST(WaitList, ClearingKeepsTheBombsThatKeepTheirCandyShown) {
    RulesBoard b("1w 2h 3");
    for (int64_t c = 1; c <= 3; ++c) b.bomb.addWaitBombList(makePos(1, c));
    b.bomb.clearWaitBombList();
    EXPECT_EQ(b.bombs(b.bomb.candyBombList()), tidy("w . ."));

    b.bomb.addWaitBombList(makePos(1, 2));
    // The end type of the record passed in decides: SHOW leaves the waiting record at 1x2 alone,
    // while the record built below with its default end type takes it off the list.
    auto show = std::make_shared<BeanBombInfo>(makePos(1, 2), bt::PKG, 1);
    show->bombEndType = et::SHOW;
    b.bomb.clearWaitBombByBomb(show);
    EXPECT_TRUE(b.bomb.isWaitBombExist(1, 2));
    auto clear = std::make_shared<BeanBombInfo>(makePos(1, 2), bt::NORMAL, 1);
    b.bomb.clearWaitBombByBomb(clear);
    EXPECT_FALSE(b.bomb.isWaitBombExist(1, 2));
}

TEST(WaitList, MovingAWaitingRecord) {
    RulesBoard b("1 2\n3 4");
    b.bomb.addWaitBombList(makePos(1, 1));
    // The start cell comes first. 2x2 has no waiting record, so the one at 1x1 must neither move
    // nor vanish.
    b.bomb.changeWaitBombPos(makePos(2, 2), makePos(1, 2));
    EXPECT_EQ(b.bombs(b.bomb.candyBombList()), tidy("n .\n. .")) << "nothing waits at the start cell";
    auto end = makePos(2, 1);
    // A move changes the key from 1x1 to 2x1 and puts the very position object passed in on the
    // record, hence the address check below.
    b.bomb.changeWaitBombPos(makePos(1, 1), end);
    EXPECT_EQ(b.bombs(b.bomb.candyBombList()), tidy(". .\nn ."));
    EXPECT_EQ(b.bomb.candyBombList()->at("2x1")->pos.get(), end.get());
}

// The test holds for exactly two bombs. One row apart is enough whatever the columns: 1x1 and 2x5
// pass, while 1x1 and 3x3, two apart both ways, do not. One or three bombs fail even when they
// touch.
TEST(WaitList, NeighbourTestOfTwoBombs) {
    struct Case {
        std::vector<std::pair<int64_t, int64_t>> cells;
        bool side;
    };
    const Case cases[] = {
        {{{1, 1}, {2, 2}}, true},  {{{1, 1}, {2, 5}}, true},          {{{1, 1}, {1, 2}}, true},
        {{{1, 1}, {3, 3}}, false}, {{{1, 1}, {1, 2}, {2, 1}}, false}, {{{1, 1}}, false},
    };
    for (const Case& c : cases) {
        auto list = std::make_shared<BombList>();
        for (auto [row, column] : c.cells) LogicBombList::addNorBomb(list, makePos(row, column));
        EXPECT_EQ(LogicBomb::checkSideByBombList(list), c.side) << c.cells.size() << " cells";
    }
    EXPECT_FALSE(LogicBomb::checkSideByBombList(nullptr));
    auto [a, b] = LogicBomb::getPairBomb(nullptr);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
}

TEST(WaitList, ReturnedBombPass) {
    RulesBoard onlyClear("1! 2h!");
    // With no record to hand back the result is null, not an empty list, so callers have to test
    // the pointer.
    EXPECT_EQ(onlyClear.bomb.getBombListByBack(), nullptr);
    EXPECT_EQ(onlyClear.candy.getBombList(), nullptr) << "the pass drops every bomb that clears its candy";

    RulesBoard b("1w! 2 3\n4 5 6");
    auto genCells = std::make_shared<PosList>(PosList{makePos(2, 2)});
    // Needs the exclamation mark in the board text, which gives this candy the bomb record
    // dereferenced here.
    b.candy._getCandy(1, 1)->bombInfo->genCandyList = genCells;
    BombListPtr list = b.bomb.getBombListByBack();
    ASSERT_NE(list, nullptr);
    // The returned record sits on the bomb's own cell 1x1, not on the generated cell 2x2.
    EXPECT_EQ(b.bombs(list), tidy("e . .\n. . ."));
    EXPECT_EQ(list->at("1x1")->bombEndType, et::SHOW);
    EXPECT_EQ(list->at("1x1")->bombTime, 1);

    // An effect before a special's explosion is handled but hits nothing, with or without a partner.
    for (bool partner : {false, true}) {
        RulesBoard begin("1h 2 3");
        auto effect = LogicBombList::addPkgBomb2Begin(std::make_shared<BombList>(), makePos(1, 1));
        if (partner) {
            effect->data = std::make_shared<BeanBombData>();
            effect->data->bomb = std::make_shared<BeanBombInfo>(makePos(1, 2), bt::NORMAL, 1);
        }
        begin.candy._getCandy(1, 1)->bombInfo = effect;
        EXPECT_EQ(begin.bomb.getBombListByBack(), nullptr) << partner;
    }
}

TEST(WaitList, LinkedPairsOfWrappedCandies) {
    RulesBoard b("1w 2w 3");
    auto one = std::make_shared<BombList>();
    auto two = std::make_shared<BombList>();
    LogicBombList::addPkgBomb1EndShow(one, makePos(1, 1));
    LogicBombList::addPkgBomb1EndShow(two, makePos(1, 2));
    BombListPtr pair = LogicBomb::getPairBombByList(one, two);
    ASSERT_NE(pair, nullptr);
    auto first = pair->at("1x1");
    auto second = pair->at("1x2");
    // The link runs from the first record to the second, and the second is flagged as ignored so
    // that a pass over both cells handles the pair once.
    EXPECT_EQ(first->data->bomb.get(), second.get());
    EXPECT_TRUE(second->data->ignore);
    EXPECT_EQ(LogicBomb::getPairBombByList(one, nullptr), nullptr);

    // Both wrapped and both at count 1: a linked pair of shown after-effects.
    auto list = std::make_shared<BombList>();
    auto a = std::make_shared<BeanBombInfo>(makePos(1, 1), bt::FAT_PKG, 1);
    auto c = std::make_shared<BeanBombInfo>(makePos(1, 2), bt::FAT_PKG, 1);
    b.bomb.addPairEndBomb(list, a, c);
    EXPECT_EQ(b.bombs(list), tidy("e e ."));
    EXPECT_EQ(list->at("1x1")->data->bomb.get(), list->at("1x2").get());
    EXPECT_EQ(list->at("1x1")->bombEndType, et::SHOW);

    // Another count: cleared after-effects on both cells.
    list = std::make_shared<BombList>();
    // Only this count changes, and the list looks the same as text, so the end type and the count
    // are what tell the two outcomes apart.
    c->bombTime = 2;
    b.bomb.addPairEndBomb(list, a, c);
    EXPECT_EQ(b.bombs(list), tidy("e e ."));
    EXPECT_EQ(list->at("1x2")->bombEndType, et::CLEAR);
    EXPECT_EQ(list->at("1x2")->bombTime, 2);

    // Not both wrapped: a cleared after-effect where a candy still stands.
    list = std::make_shared<BombList>();
    // Cell 2x9 lies outside this board of one row and three columns, so no candy stands there and
    // only 1x3 gets an after-effect.
    auto gone = std::make_shared<BeanBombInfo>(makePos(2, 9), bt::HOR, 1);
    b.bomb.addPairEndBomb(list, gone, std::make_shared<BeanBombInfo>(makePos(1, 3), bt::HOR, 1));
    EXPECT_EQ(b.bombs(list), tidy(". . e"));

    // The returned-bomb pass hands a linked pair to its after-effects and leaves out the ignored record.
    b.candy._getCandy(1, 1)->bombInfo = first;
    b.candy._getCandy(1, 2)->bombInfo = second;
    // Both cells of the result come from this one record, which reaches 1x2 through its data.
    first->bombType = bt::FAT_PKG;
    BombListPtr back = b.bomb.getBombListByBack();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(b.bombs(back), tidy("e e ."));
}
