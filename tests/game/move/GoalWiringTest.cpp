// Grass, treasure boxes and combo announcements as a move drives them.
#include <gtest/gtest.h>

#include "MoveFixture.h"

using namespace zarvoroot;
using zarvoroot::testing::MoveTest;
namespace gc = GameConstants;
namespace v = GameConstants::voice;

namespace {

// The swap of (3,3) and (3,4) makes 1 1 1 in row 3, columns 1 to 3.
std::string runBoard(const std::string& first) {
    // Only the cell (3,1) varies, so a test can put ice or a stripe on it. Row 3 reads 1 1 2 1 4
    // before the swap and 1 1 1 2 4 after it.
    return "2 3 4 5 2\n3 4 5 2 3\n" + first + " 1 2 1 4\n4 5 3 4 5\n5 2 4 3 2\n";
}

Json goal(const char* key, const Json& value) {
    // A patch key replaces the fixture's whole wincondition, so the unreachable score is repeated
    // here. The target of 5 also stays unmet: the tests end with three grassed cells or one opened
    // box.
    Json w = {{"score", 1000000},
              {"othertask", Json::array({{{"type", key == std::string("grass") ? 1 : 2}, {"number", 5}}})}};
    return Json{{"wincondition", w}, {key == std::string("grass") ? "grasslist" : "boxlist", value}};
}

}  // namespace

class GoalWiringTest : public MoveTest {};

TEST_F(GoalWiringTest, GrassSpreadsFromAGrassedCellOverTheRunAndEndsWithThePhase) {
    start(runBoard("1"), goal("grass", Json::array({{{"row", 3}, {"column", 1}}})));
    EXPECT_EQ(logic().logicGrass.getCount(), 1);
    swipe(3, 3, 3, 4);
    frames(2);
    auto grown = args("showGrass");
    ASSERT_EQ(grown.size(), 1u);
    // Only newly covered cells are listed: (3,1) had grass already, so the count goes from 1 to 3.
    EXPECT_EQ(grown[0][0], Json::parse(R"([{"row":3,"column":2},{"row":3,"column":3}])"));
    EXPECT_EQ(grown[0][1], gc::GrassAniType::Show);
    settle();
    EXPECT_EQ(logic().logicGrass.getCount(), 3);
    EXPECT_EQ(logic().logicGrass.getNowBombPosList(), nullptr);
}

TEST_F(GoalWiringTest, ABoxOpensWhenTheLastObstacleInItBreaks) {
    // The box covers just (3,1), whose single ice is its last obstacle.
    start(runBoard("1/i"),
          goal("box", Json::array({{{"pos", {{"row", 3}, {"column", 1}}}, {"row", 1}, {"column", 1}}})));
    swipe(3, 3, 3, 4);
    settle();
    EXPECT_EQ(args("showBoxAni"), std::vector<Json>{Json::parse(R"([{"row":3,"column":1},1])")});
    EXPECT_TRUE(played(std::string(v::TREASURE_BOX)));
    EXPECT_TRUE(logic().logicBox.getBoxList().empty());
}

TEST_F(GoalWiringTest, InADuelASpecialInTheBatchAnnouncesABoomAndTwoSwappedSpecialsAPowerUp) {
    struct Case {
        std::string board;
        int64_t r1, c1, r2, c2;
        int64_t combo;
    };
    // The first case clears a stripe within a run of three. In the second the swap lines up no
    // three equal colours, so the two specials alone cause the announcement.
    const Case cases[] = {
        {runBoard("1h"), 3, 3, 3, 4, gc::ComboType::Boom},
        {"2 3 4 5 2\n3 4 5 2 3\n1 2h 3v 1 4\n4 5 3 4 5\n5 2 4 3 2", 3, 2, 3, 3, gc::ComboType::Powerup},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.combo);
        // A duel waits for the host before it runs.
        send(startMessage(levelOf(k.board, Json{{"vstype", gc::vstype::GAME_VS_ONLINE}, {"uid", "me"}})));
        // start() asserts a running game, so its steps are repeated here with the state set by
        // hand.
        logic().gameState = gameState::GAME_STATE_RUNNING;
        screen->clearCalls();
        host.clear();
        swipe(k.r1, k.c1, k.r2, k.c2);
        frames(2);
        auto shown = args("showCombo");
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0][0], k.combo);
        EXPECT_EQ(shown[0][1], gc::Side::Left);
        // Both combos play this same voice.
        EXPECT_TRUE(played(std::string(v::COMBO_BOOM)));
    }
}
