/*
 * Sets targets and limits on a BeanWinCondition, feeds it progress through the add and increase
 * methods, and checks what it concludes: win, game over, what remains, percentages, star marks and
 * the collect item to drop next. The win and game-over rows form a parameterised suite, while the
 * other tables loop inside their own test. Progress accumulates in the object, so each table row
 * starts from a new one. The progress maps are handed out by shared pointer, which is why some
 * tests fetch one early and read it again after a change.
 */
#include "zarvoroot/Pralix/Script/Bean/BeanWinCondition.h"

#include <gtest/gtest.h>

#include <functional>

#include "zarvoroot/Pralix/Script/Bean/BeanCollectInfo.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

using namespace zarvoroot;
namespace bt = zarvoroot::GameConstants::BarrierType;

namespace {

// win and over are separate expectations because neither implies the other: the rows below contain
// all four combinations.
struct Case {
    const char* name;
    std::function<void(BeanWinCondition&)> setUp;
    bool win;
    bool over;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case. It
// makes a failing row show its name instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// A target that was never set counts as met, so the empty set-up already wins. Rows that set only
// a limit therefore expect a win too.
const std::vector<Case> kEndCases = {
    {"no target at all", [](BeanWinCondition&) {}, true, false},
    {"score reached exactly",
     [](BeanWinCondition& w) {
         // The score test is "at least": 2000 of 2000 wins, and 1999 in the next row does not.
         w.setWinConditionScore(2000);
         w.addUserScore(2000);
     },
     true, false},
    {"score one short",
     [](BeanWinCondition& w) {
         w.setWinConditionScore(2000);
         w.addUserScore(1999);
     },
     false, false},
    {"step limit used up",
     [](BeanWinCondition& w) {
         // Six steps against a limit of 6 leave none, which ends the game. It is still a win,
         // since no target is open.
         w.setWinConditionStep(6);
         for (int i = 0; i < 6; ++i) w.increaseUserStep();
     },
     true, true},
    {"no step limit after many steps",
     [](BeanWinCondition& w) {
         // A step limit of 0 means no limit, so even 100 steps do not end the game.
         for (int i = 0; i < 100; ++i) w.increaseUserStep();
     },
     true, false},
    {"time limit used up",
     [](BeanWinCondition& w) {
         // The game ends when the used time equals the limit, 120 of 120. With 119 it still runs.
         w.setWinConditionTime(120);
         w.addUserTime(120);
     },
     true, true},
    {"time limit not yet reached",
     [](BeanWinCondition& w) {
         w.setWinConditionTime(120);
         w.addUserTime(119);
     },
     true, false},
    {"candy target short",
     [](BeanWinCondition& w) {
         // Candy targets are kept per type: type 7 needs 3 and has 2, which alone is enough to
         // block the win.
         w.setWinConditionCollectCandy(7, 3);
         w.addUserCollectInfo(7, 2);
     },
     false, false},
    {"candy target met",
     [](BeanWinCondition& w) {
         w.setWinConditionCollectCandy(7, 3);
         w.addUserCollectInfo(7, 4);
     },
     true, false},
    {"zero candy target with nothing collected",
     [](BeanWinCondition& w) { w.setWinConditionCollectCandy(8, 0); }, true, false},
    {"obstacle target short",
     [](BeanWinCondition& w) {
         // Obstacles work like candies, with a target and a count for each barrier type; here 3 of
         // 5.
         w.setWinConditionCollectObstacle(bt::ICE_1, 5);
         w.addUserCollectObstacleInfo(bt::ICE_1, 3);
     },
     false, false},
    {"grass target reached exactly",
     [](BeanWinCondition& w) {
         w.setWinConditionGrassNum(10);
         w.addUserCollectGrassInfo(10);
     },
     true, false},
    {"grass beyond its target still wins",
     [](BeanWinCondition& w) {
         w.setWinConditionGrassNum(10);
         w.addUserCollectGrassInfo(11);
     },
     true, false},
    {"grass short",
     [](BeanWinCondition& w) {
         w.setWinConditionGrassNum(10);
         w.addUserCollectGrassInfo(9);
     },
     false, false},
    {"box target reached",
     [](BeanWinCondition& w) {
         w.setWinConditionBoxNum(2);
         w.addUserCollectBox(2);
     },
     true, false},
    {"boxes beyond their target still win",
     [](BeanWinCondition& w) {
         w.setWinConditionBoxNum(2);
         w.addUserCollectBox(3);
     },
     true, false},
    {"box count recorded but short",
     [](BeanWinCondition& w) {
         w.setWinConditionBoxNum(2);
         // Adding 0 still records a count, and 0 is then compared with the target of 2. The next
         // row records nothing, and there the box target does not block the win.
         w.addUserCollectBox(0);
     },
     false, false},
    {"box target without a recorded count", [](BeanWinCondition& w) { w.setWinConditionBoxNum(2); }, true,
     false},
    {"limits take no part in the win",
     [](BeanWinCondition& w) {
         // One step uses up the limit of 1, so the game is over, while 0 of 10 points keeps the
         // win false.
         w.setWinConditionStep(1);
         w.setWinConditionScore(10);
         w.increaseUserStep();
     },
     false, true},
};

class BeanWinConditionEnd : public ::testing::TestWithParam<Case> {};

TEST_P(BeanWinConditionEnd, WinAndGameOver) {
    BeanWinCondition w;
    GetParam().setUp(w);
    EXPECT_EQ(w.isWin(), GetParam().win);
    EXPECT_EQ(w.isGameOver(), GetParam().over);
}

// ValuesIn makes one test out of each element, so a new row in kEndCases needs no further
// registration.
INSTANTIATE_TEST_SUITE_P(Cases, BeanWinConditionEnd, ::testing::ValuesIn(kEndCases));

}  // namespace

TEST(BeanWinCondition, StartValues) {
    BeanWinCondition w;
    EXPECT_EQ(w.getWinConditionTime(), 0);
    EXPECT_EQ(w.getWinConditionStep(), 0);
    EXPECT_EQ(w.getWinConditionScore(), 0);
    EXPECT_EQ(w.getWinConditionGrassNum(), 0);
    EXPECT_EQ(w.getWinConditionBoxNum(), 0);
    // Both box fields start absent, not 0, though their getters report 0 for absent. Code that has
    // to tell "never recorded" from "recorded as 0" must read the fields themselves.
    EXPECT_FALSE(w.boxNum);
    EXPECT_FALSE(w.userCollectBoxNum);
    EXPECT_EQ(w.getUserCollectBox(), 0);
    // The maps exist from construction on, so they can be dereferenced before anything has been
    // collected.
    EXPECT_TRUE(w.getUserCollectInfo()->empty());
    EXPECT_TRUE(w.adventureStarProgress->empty());
    EXPECT_EQ(w.getWinConditionCollectCandy(7), 0);
}

TEST(BeanWinCondition, RemainingStepsAndTime) {
    struct Row {
        int64_t limit, used, remaining;
    };
    // What remains never falls below 0: 9 steps against a limit of 6 give 0, not -3. Without a
    // limit the result is 0 as well, so 0 alone does not mean that the steps are used up.
    const Row steps[] = {{6, 6, 0}, {6, 2, 4}, {6, 9, 0}, {0, 100, 0}};
    for (const Row& r : steps) {
        BeanWinCondition w;
        w.setWinConditionStep(r.limit);
        for (int64_t i = 0; i < r.used; ++i) w.increaseUserStep();
        EXPECT_EQ(w.getUserStep(), r.remaining) << r.limit << " " << r.used;
    }
    // Time differs from steps when there is no limit: it returns kNoTimeLimit, which keeps
    // "unlimited" apart from "run out".
    const Row times[] = {
        {120, 120, 0}, {120, 20, 100}, {120, 130, 0}, {0, 50, BeanWinCondition::kNoTimeLimit}};
    for (const Row& r : times) {
        BeanWinCondition w;
        w.setWinConditionTime(r.limit);
        w.addUserTime(r.used);
        EXPECT_EQ(w.getRemainingTime(), r.remaining) << r.limit << " " << r.used;
    }
}

TEST(BeanWinCondition, AbsentSettersStoreZero) {
    BeanWinCondition w;
    // The 30 is stored first to show that an absent value overwrites the old limit and is not just
    // ignored.
    w.setWinConditionTime(30);
    w.setWinConditionTime(std::nullopt);
    EXPECT_EQ(w.getWinConditionTime(), 0);
    w.setWinConditionBoxNum(std::nullopt);
    // The setter turns absent into a present 0, so after this call the field no longer looks
    // untouched.
    EXPECT_EQ(w.boxNum, 0);
    w.addUserCollectGrassInfo(std::nullopt);
    EXPECT_EQ(w.getUserCollectGrassInfo(), 0);
    // Adding an absent number of boxes leaves the count absent, while adding 0 makes it present.
    // The win check depends on that difference.
    w.addUserCollectBox(std::nullopt);
    EXPECT_FALSE(w.userCollectBoxNum);
    w.addUserCollectBox(0);
    EXPECT_EQ(w.userCollectBoxNum, 0);
}

TEST(BeanWinCondition, ClearKeepsOnlyTheBoxes) {
    BeanWinCondition w;
    w.setWinConditionTime(60);
    w.setWinConditionCollectCandy(7, 2);
    w.addUserCollectInfo(7, 1);
    w.addUserScore(500);
    w.setWinConditionGrassNum(4);
    w.setWinConditionBoxNum(3);
    w.addUserCollectBox(1);
    w.setAdventureBarScore(2000, 500, 1000, 3000);
    // Held across the clear to tell a replaced map from an emptied one. The object gets a new,
    // empty map, and this one still shows 1 for type 7.
    BeanCountMapPtr oldProgress = w.getUserCollectInfo();

    w.clearWinCondition();

    EXPECT_EQ(w.getWinConditionTime(), 0);
    EXPECT_EQ(w.getWinConditionCollectCandy(7), 0);
    EXPECT_TRUE(w.getUserCollectInfo()->empty());
    EXPECT_EQ(w.getUserScore(), 0);
    EXPECT_EQ(w.getWinConditionGrassNum(), 0);
    EXPECT_EQ(w.adventurescore, 0);
    EXPECT_TRUE(w.adventureStarProgress->empty());
    // The box target and the box count survive the clear, so an object that is used again starts
    // with 3 and 1 here.
    EXPECT_EQ(w.getWinConditionBoxNum(), 3);
    EXPECT_EQ(w.getUserCollectBox(), 1);
    EXPECT_EQ(oldProgress->at(7), 1) << "a map handed out earlier keeps what it showed";
}

TEST(BeanWinCondition, ProgressMapsAreSharedNotCopied) {
    BeanWinCondition w;
    // Fetched while still empty. It sees the later entry because the add methods write into the
    // existing map and do not swap in a new one.
    BeanCountMapPtr shown = w.getUserCollectInfo();
    w.addUserCollectInfo(9, 2);
    EXPECT_EQ(shown->at(9), 2);
    BeanCountMapPtr obstacles = w.getUserCollectObstacleInfo();
    w.addUserCollectObstacleInfo(bt::ROPE, 1);
    w.addUserCollectObstacleInfo(bt::ROPE, 1);
    EXPECT_EQ(obstacles->at(bt::ROPE), 2);
}

TEST(BeanWinCondition, PerTypeFinish) {
    BeanWinCondition w;
    EXPECT_TRUE(w.isCollectCandyTypeFinish(7));
    EXPECT_TRUE(w.getUserCollectInfo()->empty()) << "no target: nothing recorded";
    w.setWinConditionCollectCandy(7, 2);
    // With a target set, this query also writes: it puts a 0 for type 7 into the shared progress
    // map, so whoever holds that map sees a new entry.
    EXPECT_FALSE(w.isCollectCandyTypeFinish(7));
    EXPECT_EQ(w.getUserCollectInfo()->at(7), 0) << "an absent count is first recorded as 0";
    w.addUserCollectInfo(7, 2);
    EXPECT_TRUE(w.isCollectCandyTypeFinish(7));

    w.setWinConditionCollectObstacle(bt::ICE_2, 1);
    EXPECT_FALSE(w.isCollectObstacleTypeFinish(bt::ICE_2));
    w.addUserCollectObstacleInfo(bt::ICE_2, 1);
    EXPECT_TRUE(w.isCollectObstacleTypeFinish(bt::ICE_2));

    w.setWinConditionGrassNum(3);
    EXPECT_FALSE(w.isCollectGrassTypeFinish());
    w.addUserCollectGrassInfo(4);
    EXPECT_TRUE(w.isCollectGrassTypeFinish());
}

TEST(BeanWinCondition, CollectList) {
    BeanWinCondition w;
    w.setWinConditionCollectObstacle(bt::ICE_1, 5);
    w.addUserCollectObstacleInfo(bt::ICE_1, 3);
    w.setWinConditionCollectCandy(7, 2);
    // Keys are a prefix plus the type number, so ICE_1 gives "obstacle_2", and the value is the
    // progress of 3, not the target of 5. Candy 7 has a target but no recorded count yet, so it is
    // missing.
    EXPECT_EQ(json::dump(w.getCollectList()), R"({"obstacle_2":3})");

    // The listed count is not cut off at the target: 3 collected against a target of 2 shows as 3.
    w.addUserCollectInfo(7, 3);
    w.addUserCollectInfo(8, 1);  // no target: left out
    EXPECT_EQ(json::dump(w.getCollectList()), R"({"obstacle_2":3,"candy_7":3})");

    BeanWinCondition empty;
    EXPECT_EQ(json::dump(empty.getCollectList()), "{}");
}

TEST(BeanWinCondition, StarMarks) {
    BeanWinCondition w;
    w.setAdventureBarScore(2000, 500, 1000, 3000);
    ASSERT_EQ(w.adventureStarProgress->size(), 3u);
    // Each mark keeps its score unchanged and holds its share of the full 2000 as a percentage:
    // 500 gives 25, 1000 gives 50, and 3000 would give 150 but is capped at 100.
    const int64_t progress[] = {25, 50, 100}, scores[] = {500, 1000, 3000};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*w.adventureStarProgress)[i].progress, progress[i]) << i;
        EXPECT_EQ((*w.adventureStarProgress)[i].score, scores[i]) << i;
    }
    EXPECT_EQ(w.getAdventureProgressbyScore(0).progress, 0);
    EXPECT_EQ(w.getAdventureProgressbyScore(std::nullopt).progress, 0);
    EXPECT_EQ(w.getAdventureProgressbyScore(-5).progress, 0);
    EXPECT_EQ(w.getAdventureProgressbyScore(2000).progress, 100);
    // 1999 of 2000 is 99.95 percent and is cut to 99, so 100 appears only once the full score is
    // reached.
    EXPECT_EQ(w.getAdventureProgressbyScore(1999).progress, 99);

    BeanWinCondition noBar;
    noBar.setAdventureBarScore(std::nullopt, 500, 0, 1);
    EXPECT_EQ(noBar.adventurescore, 0);
    // With a full score of 0 there is nothing to divide by: a star score of 500 gives 100, and a
    // star score of 0 gives 0.
    EXPECT_EQ((*noBar.adventureStarProgress)[0].progress, 100);
    EXPECT_EQ((*noBar.adventureStarProgress)[1].progress, 0);
}

TEST(BeanWinCondition, ProgressPercentages) {
    struct Row {
        int64_t full, points, expected;
    };
    // Fractions are cut off, so 399 of 400 gives 99 and 1 of 3 gives 33. A full score of 0 or less
    // counts as complete. In the last row points times 100 does not fit into int64_t, so a plain
    // multiplication before the division would overflow.
    const Row rows[] = {{400, 399, 99}, {400, 400, 100}, {400, 500, 100}, {400, 0, 0},
                        {0, 50, 100},   {-1, 0, 100},    {3, 1, 33},      {INT64_MAX, INT64_MAX - 1, 99}};
    for (const Row& r : rows) {
        BeanWinCondition w;
        w.setWinConditionScore(r.full);
        w.setUserScore(r.points);
        EXPECT_EQ(w.getProgress(), r.expected) << r.full << " " << r.points;
        EXPECT_EQ(w.getProgressbyScore(r.points), r.expected) << r.full << " " << r.points;
        // The star scores are irrelevant here; the call only sets the full score.
        // getAdventureProgress measures the user score stored above against it.
        w.setAdventureBarScore(r.full, 0, 0, 0);
        EXPECT_EQ(w.getAdventureProgress(), r.expected) << r.full << " " << r.points;
    }
}

TEST(BeanWinCondition, CollectItemsDropAtStartAndEverySecondStep) {
    struct Row {
        int steps;
        bool drop;
    };
    // Drops are due on even step counts, and 0 counts as even, so the opening board may already
    // contain a collect item.
    const Row rows[] = {{0, true}, {1, false}, {2, true}, {3, false}, {4, true}};
    for (const Row& r : rows) {
        BeanWinCondition w;
        w.setWinConditionCollectCandy(9, 2);
        for (int i = 0; i < r.steps; ++i) w.increaseUserStep();
        EXPECT_EQ(w.isDropCollectCandy(), r.drop) << r.steps;
    }
    BeanWinCondition noTarget;
    EXPECT_FALSE(noTarget.isDropCollectCandy());
    BeanWinCondition enough;
    enough.setWinConditionCollectCandy(7, 1);
    // One item of type 7 on the board covers the target of 1, so nothing more is dropped, even at
    // step 0. The target for type 10 then opens the drop again.
    enough.addCollectCandyType(7, 1);
    EXPECT_FALSE(enough.isDropCollectCandy());
    enough.setWinConditionCollectCandy(10, 1);
    EXPECT_TRUE(enough.isDropCollectCandy());
    BeanWinCondition colourTarget;  // only 7 to 10 are dropped
    colourTarget.setWinConditionCollectCandy(3, 5);
    EXPECT_FALSE(colourTarget.isDropCollectCandy());
}

TEST(BeanWinCondition, NextCollectTypeGoesRoundFromTheOffset) {
    BeanWinCondition w;
    w.setWinConditionCollectCandy(7, 1);
    w.setWinConditionCollectCandy(10, 1);
    // Each call counts its pick as lying on the board, so the same argument gives different
    // answers. Offset 1 starts at 8, passes 8 and 9, which have no target, and picks 10. The next
    // call goes round to 7, and the third finds both covered and returns 0.
    EXPECT_EQ(w.getNextCollectCandyType(1), 10);
    EXPECT_EQ(w.getNextCollectCandyType(1), 7);
    EXPECT_EQ(w.getNextCollectCandyType(1), 0);
    EXPECT_EQ(w.boardCollectCandy->at(7), 1);
    EXPECT_EQ(w.boardCollectCandy->at(10), 1);

    struct Row {
        int64_t offset, expected;
    };
    // Offsets 0 to 3 start at types 7 to 10. Values outside take the nearest end: 7 acts like 3,
    // and -2 acts like 0.
    const Row rows[] = {{0, 7}, {1, 8}, {2, 9}, {3, 10}, {7, 10}, {-2, 7}};
    for (const Row& r : rows) {
        BeanWinCondition all;
        for (int64_t t = 7; t <= 10; ++t) all.setWinConditionCollectCandy(t, 1);
        EXPECT_EQ(all.getNextCollectCandyType(r.offset), r.expected) << r.offset;
    }
}

TEST(BeanWinCondition, BoardCounts) {
    BeanWinCondition w;
    w.addCollectCandyType(8, 2);
    w.addCollectCandyType(8, 1);
    EXPECT_EQ(w.boardCollectCandy->at(8), 3);
    w.reduceCollectCandyType(8, 2);
    EXPECT_EQ(w.boardCollectCandy->at(8), 1);
    // Taking 5 away from 1 stops at 0. Reducing type 9, which was never added, leaves an entry of
    // 0, so at(9) finds it.
    w.reduceCollectCandyType(8, 5);
    EXPECT_EQ(w.boardCollectCandy->at(8), 0);
    w.reduceCollectCandyType(9, 1);
    EXPECT_EQ(w.boardCollectCandy->at(9), 0);
}

TEST(BeanCollectInfo, StartsWithNothingCollected) {
    BeanCollectInfo line(2, bt::ICE_1, 5);
    EXPECT_EQ(line.collectType, 2);
    EXPECT_EQ(line.type, bt::ICE_1);
    EXPECT_EQ(line.number, 5);
    EXPECT_EQ(line.userNumber, 0);
}
