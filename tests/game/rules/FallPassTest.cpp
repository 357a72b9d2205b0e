/*
 * Checks which explosions getBombListByDrop reports after a fall and which special candies are
 * born from the runs it finds. Boards are loaded from text and the returned list is compared as
 * text, with a dot for a cell without a bomb. The argument selects the work: landed cells have
 * their runs checked, an empty list only raises and collects pending bombs, and nullptr collects
 * them without raising their counts.
 */
#include <gtest/gtest.h>

#include "RulesBoard.h"

using namespace zarvoroot;
using namespace zarvoroot::rulestest;
using boardtext::tidy;
namespace st = zarvoroot::GameConstants::SpecCandyType;
namespace bt = zarvoroot::GameConstants::BombType;

namespace {

CandyMoveList landedAt(std::vector<std::pair<int64_t, int64_t>> cells) {
    CandyMoveList moves;
    for (auto [row, column] : cells) moves.push_back(RulesBoard::landed(row, column));
    return moves;
}

}  // namespace

TEST(FallPass, RunsAtTheLandedCellsWithBirthsByPriority) {
    struct Case {
        const char* name;
        const char* board;
        std::vector<std::pair<int64_t, int64_t>> landed;
        const char* bombs;  // nullptr: nothing
        std::vector<Birth> births;
    };
    // In the second case row 3 has five 5s and column 1 has four, crossing at 3x1: the column
    // explodes too, but the only birth is the colour bomb at 3x3. In the third, a row of four and
    // a column of three meet at 1x1 and give one wrapped candy. The birth cell shows a dot, since
    // it holds the new candy instead of a bomb.
    const Case cases[] = {
        {"a landed candy completing a row of three", "4 4 4 5", {{1, 3}}, "n n n .", {}},
        {"a column of four that shares a cell with a colour bomb's row makes no stripe",
         R"(5 . . . . 6
            5 . . . . .
            5 5 5 5 5 6
            5 . . . . .)",
         {{3, 3}, {2, 1}},
         R"(n . . . . .
            n . . . . .
            n n . n n .
            n . . . . .)",
         {{3, 3, 0, st::RAY}}},
        {"a wrapped candy beats the stripes of its runs",
         R"(5 5 5 5
            5 . . .
            5 . . .)",
         {{1, 1}, {1, 2}},
         R"(. n n n
            n . . .
            n . . .)",
         {{1, 1, 5, st::PACKING}}},
        {"three colour bombs explode without target", "* * * 4", {{1, 2}}, "r r r .", {}},
        {"three collect items do not explode", "9 9 9 4", {{1, 2}}, nullptr, {}},
        {"a waiting wrapped candy breaks the run and goes off a second time",
         "5 5w! 5 5",
         {{1, 1}, {1, 3}},
         ". W . .",
         {}},
        {"an empty landed list checks no runs", "5 5 5\n4w! . .", {}, ". . .\nW . .", {}},
    };
    for (const Case& c : cases) {
        RulesBoard b(c.board);
        CandyMoveList landed = landedAt(c.landed);
        BombListPtr list = b.bomb.getBombListByDrop(&landed);
        EXPECT_EQ(b.recorder.births, c.births) << c.name;
        // The pass puts the new specials on the board itself, so they can be read back as soon as
        // it returns. A colour bomb has colour 0.
        for (const Birth& birth : c.births) {
            auto candy = b.candy._getCandy(birth.row, birth.column);
            EXPECT_EQ(candy->type, birth.type) << c.name;
            EXPECT_EQ(candy->subtype, birth.subtype) << c.name;
        }
        if (!c.bombs) {
            EXPECT_EQ(list, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(list, nullptr) << c.name;
        EXPECT_EQ(b.bombs(list), tidy(c.bombs)) << c.name;
        for (const auto& [key, bomb] : *list) {
            // When a special is born, the whole list carries the births, even the records of a run
            // that did not make the special.
            EXPECT_EQ(bomb->genCandyList != nullptr, !c.births.empty()) << c.name << " " << key;
            if (bomb->bombType == bt::RAY) {
                EXPECT_EQ(bomb->data, nullptr) << c.name;
            }
        }
    }
}

TEST(FallPass, SixInARowMakeOneColourBombInTheMiddle) {
    RulesBoard b("4 4 4 4 4 4 5");
    CandyMoveList landed = landedAt({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
    BombListPtr list = b.bomb.getBombListByDrop(&landed);
    ASSERT_EQ(b.recorder.births.size(), 1u);
    const Birth birth = b.recorder.births.front();
    EXPECT_EQ(birth.subtype, st::RAY);
    EXPECT_EQ(birth.type, 0);
    // Six cells have two middle ones, so column 3 or 4 is accepted. A failure must end the test
    // here, because the column becomes an index into the expected text.
    ASSERT_TRUE(birth.column == 3 || birth.column == 4) << birth.column;
    std::string expected = "n n n n n n .";
    // A cell takes two characters, so column 3 is index 4 and column 4 is index 6. No bomb may
    // stand where the special was born.
    expected[2 * (birth.column - 1)] = '.';
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(b.bombs(list), tidy(expected));
}

TEST(FallPass, PendingBombsGoOffAgainWithRaisedCounts) {
    RulesBoard b("5w! 3h! 4! * 2");
    auto plain = b.candy._getCandy(1, 3)->bombInfo;
    // An empty list still counts as a fall: the counts go from 1 to 2, which turns the wrapped
    // candy's explosion into its second one (W).
    CandyMoveList none;
    BombListPtr list = b.bomb.getBombListByDrop(&none);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(b.bombs(list), tidy("W h n . ."));
    EXPECT_EQ(list->at("1x3").get(), plain.get()) << "a plain record is taken unchanged";
    EXPECT_NE(list->at("1x2").get(), b.candy._getCandy(1, 2)->bombInfo.get())
        << "a special sets off a new record";
    EXPECT_EQ(b.candy._getCandy(1, 1)->bombInfo->bombTime, 2) << "the candies' own pending bombs were raised";
    EXPECT_EQ(b.candy._getCandy(1, 2)->bombInfo->bombTime, 2);
}

TEST(FallPass, CalledWithNothingRaisesNoCountAndChecksNoRuns) {
    RulesBoard b("5 5 5\n4w! . .");
    BombListPtr list = b.bomb.getBombListByDrop(nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(b.bombs(list), tidy(". . .\nw . ."));
    EXPECT_EQ(b.candy._getCandy(2, 1)->bombInfo->bombTime, 1);

    // With no pending bomb there is nothing to collect, and the row of three 5s is not looked at,
    // so the answer is nullptr instead of an empty list.
    RulesBoard quiet("5 5 5");
    EXPECT_EQ(quiet.bomb.getBombListByDrop(nullptr), nullptr);
}

// After every fall the controller runs two passes (the landed cells, then this turn's birth cells) and
// joins the second into the first.
TEST(FallPass, AWaitingWrappedCandySetsOffItsSecondExplosionAfterAFall) {
    struct Case {
        int64_t countBefore;
        int64_t expected;
    };
    // Each of the two passes adds one, and only a count of exactly 2 gives PKG_END. From 1, the
    // passes see 2 and 3, and the join keeps the first pass's PKG_END. From 0 they see 1 and 2:
    // PKG_END comes too late, as the join keeps the PKG already there. From 2 they see 3 and 4,
    // both plain PKG.
    const Case cases[] = {{1, bt::PKG_END}, {0, bt::PKG}, {2, bt::PKG}};
    for (const Case& c : cases) {
        RulesBoard b("5w! 4\n. 3");
        auto pending = b.candy._getCandy(1, 1)->bombInfo;
        pending->bombTime = c.countBefore;
        pending->data = std::make_shared<BeanBombData>();
        pending->data->pos = makePos(1, 2);

        CandyMoveList landed{b.fall(1, 1, 2)};
        CandyMoveList births;
        BombListPtr first = b.bomb.getBombListByDrop(&landed);
        BombListPtr second = b.bomb.getBombListByDrop(&births);
        LogicBombList::joinBombList(first, second);

        EXPECT_EQ(pending->bombTime, c.countBefore + 2) << "each fall raises the count by two";
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->size(), 1u);
        const auto& bomb = first->at("2x1");
        EXPECT_EQ(bomb->bombType, c.expected) << "count before " << c.countBefore;
        EXPECT_EQ(bomb->pos->row, 2) << "the bomb fell with its candy";
        if (c.expected == bt::PKG_END) {
            EXPECT_EQ(bomb->data.get(), pending->data.get()) << "the second explosion keeps the partner";
        }
    }
}

TEST(FallPass, RecordsOfLinkedPairsMarkedIgnoredAreLeftOut) {
    RulesBoard b("5w! 4w!");
    auto ignored = b.candy._getCandy(1, 2)->bombInfo;
    ignored->data = std::make_shared<BeanBombData>();
    ignored->data->ignore = true;
    // nullptr leaves the count at 1, so the remaining candy shows its first explosion (w) and not
    // the second.
    BombListPtr list = b.bomb.getBombListByDrop(nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(b.bombs(list), tidy("w ."));
}
