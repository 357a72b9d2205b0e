#include <gtest/gtest.h>

#include <set>

#include "MoveFixture.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"

using namespace zarvoroot;
using zarvoroot::testing::MoveTest;
namespace gc = GameConstants;
namespace spec = GameConstants::SpecCandyType;
using boardtext::tidy;

namespace {

std::string cellOf(const Json& pos) {
    return cellKey(pos["row"].get<int64_t>(), pos["column"].get<int64_t>());
}

// Two specials side by side at (3,2) and (3,3) on a board without runs.
std::string pairBoard(const std::string& left, const std::string& right) {
    return "2 3 4 5 2\n3 4 5 2 3\n1 " + left + " " + right + " 1 4\n4 5 3 4 5\n5 2 4 3 2\n";
}

}  // namespace

class SpecialTest : public MoveTest {};

TEST_F(SpecialTest, RunsOfFourLShapesAndRunsOfFiveGiveTheirSpecialsOnTheSwappedCell) {
    struct Case {
        const char* name;
        const char* board;
        int64_t r1, c1, r2, c2;
        int64_t type, subtype;
        const char* batch;
    };
    const Case cases[] = {
        {"a row of four makes a vertical stripe", "2 3 4 5 2\n3 4 1 2 3\n1 1 2 1 4\n4 5 3 4 5\n5 2 4 3 2", 2,
         3, 3, 3, 1, spec::VERTICAL_STRIPE, ". . . . .\n. . . . .\nn n . n .\n. . . . .\n. . . . ."},
        {"a column of four makes a horizontal stripe",
         "2 3 1 4 5\n3 4 1 5 2\n4 1 2 3 4\n5 2 1 4 3\n2 3 4 5 2", 3, 2, 3, 3, 1, spec::HORIZONTAL_STRIPE,
         ". . n . .\n. . n . .\n. . . . .\n. . n . .\n. . . . ."},
        {"an L makes a wrapped candy", "2 3 1 4 5\n3 4 1 5 2\n1 1 2 1 4\n4 5 3 4 5\n5 2 4 3 2", 3, 4, 3, 3, 1,
         spec::PACKING, ". . n . .\n. . n . .\nn n . . .\n. . . . .\n. . . . ."},
        {"a row of five makes a colour bomb", "2 3 4 5 2\n3 4 1 2 3\n1 1 2 1 1\n4 5 3 4 5\n5 2 4 3 2", 2, 3,
         3, 3, gc::candytype::CANDY_TYPE_UNDEFINE, spec::RAY,
         ". . . . .\n. . . . .\nn n . n n\n. . . . .\n. . . . ."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        start(k.board);
        swipe(k.r1, k.c1, k.r2, k.c2);
        frames(3);
        auto births = args("showSpecialCandy");
        ASSERT_EQ(births.size(), 1u);
        EXPECT_EQ(births[0], (Json::array({{{"row", k.r2}, {"column", k.c2}}, k.type, k.subtype})));
        ASSERT_FALSE(shownBombs().empty());
        EXPECT_EQ(shownBombs()[0], tidy(k.batch));
        settle();
        // The special stays where it was born unless the refill blew it later.
        EXPECT_EQ(candies().find('.'), std::string::npos);
    }
}

TEST_F(SpecialTest, EachPairOfSpecialsGivesItsBlast) {
    struct Case {
        const char* name;
        const char* left;
        const char* right;
        const char* first;
        const char* second;
        int64_t stripes, wrapped;
    };
    // The swipe goes from (3,2) onto (3,3): the candy dragged ends on (3,3).
    const Case cases[] = {
        {"two stripes make a cross around the dragged candy", "2h", "3v",
         ". . . . .\n. . . . .\n. n + . .\n. . . . .\n. . . . .",
         ". . n . .\n. . n . .\nn . . n n\n. . n . .\n. . n . .", 2, 0},
        {"two wrapped candies make the rectangle of both cells", "2w", "3w",
         ". . . . .\n. . . . .\n. n F . .\n. . . . .\n. . . . .",
         "n n n n n\nn n n n n\nn . . n n\nn n n n n\nn n n n n", 0, 2},
        {"a wrapped candy and a stripe make three rows and three columns around the wrapped one", "2h", "3w",
         ". . . . .\n. . . . .\n. # n . .\n. . . . .\n. . . . .",
         "n n n . .\nn n n n n\nn . . n n\nn n n n n\nn n n . .", 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        start(pairBoard(k.left, k.right));
        swipe(3, 2, 3, 3);
        frames(3);
        auto bombs = shownBombs();
        ASSERT_GE(bombs.size(), 1u);
        EXPECT_EQ(bombs[0], tidy(k.first));
        // The pair's blast follows when the screen has shown the first stage of the shape's bomb.
        frames(2);
        bombs = shownBombs();
        ASSERT_GE(bombs.size(), 2u);
        EXPECT_EQ(bombs[1], tidy(k.second));
        EXPECT_EQ(logic().winCondition.userStep, 1);
        EXPECT_EQ(logic().stati.bombStripeTime, k.stripes);
        EXPECT_EQ(logic().stati.bombPkgTime, k.wrapped);
        settle();
        EXPECT_EQ(candies().find('.'), std::string::npos) << candies();
    }
}

TEST_F(SpecialTest, AColourBombWithAPlainCandyFiresOneRayPerCandyOfThatColour) {
    start(pairBoard("*", "3"));
    swipe(3, 3, 3, 2);
    frames(3);
    auto bombs = shownBombs();
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0], tidy(". . . . .\n. . . . .\n. . r . .\n. . . . .\n. . . . ."));
    // The charge is ready one frame later; the rays leave with the next drain.
    frames(2);
    auto rays = args("startCandyRay");
    ASSERT_EQ(rays.size(), 1u);
    std::set<std::string> targets;
    for (const auto& p : rays[0][1]) targets.insert(cellOf(p));
    EXPECT_EQ(targets, (std::set<std::string>{"1x2", "2x1", "2x5", "3x2", "4x3", "5x4"}));
    settle();
    // Every target exploded as a plain bomb, and the colour bomb went with the last ray.
    std::set<std::string> blown;
    for (const auto& list : args("showCandyBomb"))
        for (const auto& [key, b] : list[0].items()) blown.insert(key);
    for (const auto& t : targets) EXPECT_TRUE(blown.count(t)) << t;
    EXPECT_EQ(args("hideRayShow"), std::vector<Json>{Json::parse(R"([{"row":3,"column":3}])")});
    EXPECT_EQ(candies().find('.'), std::string::npos) << candies();
}

TEST_F(SpecialTest, AColourBombWithAStripeTurnsItsColourIntoStripesThatExplodeTogether) {
    start(pairBoard("3h", "*"));
    swipe(3, 2, 3, 3);
    frames(3);
    ASSERT_EQ(args("startCandyRay").size(), 1u);
    EXPECT_EQ(args("startCandyRay")[0][1].size(), 6u);
    // The rays have arrived; the births they start reach the screen with the next frame.
    EXPECT_TRUE(args("showSpecialCandy").empty());
    EXPECT_FALSE(logic().playAni);
    EXPECT_FALSE(logic().candybombAni);
    // While the births are pending, the move holds the board.
    swipe(1, 1, 1, 2);
    EXPECT_TRUE(logic().logicOp.isOpListEmpty(gc::LogicOpType::SWAP));
    frames(1);
    // Each plain candy of colour 3 is born again as a horizontal stripe; the stripe already there waits.
    std::set<std::string> born;
    for (const auto& b : args("showSpecialCandy")) {
        EXPECT_EQ(b[1], 3);
        EXPECT_EQ(b[2], spec::HORIZONTAL_STRIPE);
        born.insert(cellOf(b[0]));
    }
    EXPECT_EQ(born, (std::set<std::string>{"1x2", "2x1", "2x5", "4x3", "5x4"}));

    // When the last birth has ended, the six stripes explode in one batch.
    frames(1);
    auto bombs = shownBombs();
    ASSERT_GE(bombs.size(), 2u);
    EXPECT_EQ(bombs[1], tidy(". h . . .\nh . . . h\n. . h . .\n. . h . .\n. . . h ."));
    settle();
    EXPECT_EQ(candies().find('.'), std::string::npos) << candies();
}

TEST_F(SpecialTest, TwoColourBombsSweepTheBoardInNineRingsAroundTheCellOfTheSwipe) {
    start(pairBoard("*", "*"), Json{{"wincondition", {{"step", 5}}}});
    swipe(3, 2, 3, 3);
    frames(1);
    EXPECT_EQ(args("swapCandy").size(), 1u);
    EXPECT_TRUE(logic().rayTorayAni);
    EXPECT_FALSE(logic().playAni);
    frames(1);
    EXPECT_EQ(args("showRayToRayBomb"), std::vector<Json>{Json::parse(R"([{"row":3,"column":2}])")});
    EXPECT_TRUE(args("showCandyBomb").empty());
    EXPECT_EQ(logic().winCondition.userStep, 1);
    EXPECT_EQ(logic().stati.bombRayTime, 2);
    settle();
    // Rings 1 to 4 cover the five by five board around (3,2); rings 5 to 9 lie off it.
    auto bombs = shownBombs();
    ASSERT_GE(bombs.size(), 4u);
    EXPECT_EQ(bombs[0], tidy(". . . . .\n. . . . .\n. n . . .\n. . . . .\n. . . . ."));
    EXPECT_EQ(bombs[1], tidy(". . . . .\nn n n . .\nn . n . .\nn n n . .\n. . . . ."));
    EXPECT_EQ(bombs[2], tidy("n n n n .\n. . . n .\n. . . n .\n. . . n .\nn n n n ."));
    EXPECT_EQ(bombs[3], tidy(". . . . n\n. . . . n\n. . . . n\n. . . . n\n. . . . n"));
    EXPECT_FALSE(logic().rayTorayAni);
    EXPECT_FALSE(logic().logicRay.isSweepRunning());
    EXPECT_EQ(candies().find('.'), std::string::npos) << candies();
}
