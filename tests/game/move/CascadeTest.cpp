/*
 * Plays moves on small text boards and checks the scores, sounds, banners and combos that follow a
 * cascade. The first test runs a real swipe until the board settles. The others put the logic into
 * a chosen state, such as a cascade level or a score baseline, and then call the one method under
 * test, so that state must be set before the call. Banner and combo calls are read from the screen
 * after stepping a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "MoveFixture.h"

using namespace zarvoroot;
using zarvoroot::testing::MoveTest;
namespace gc = GameConstants;
namespace v = GameConstants::voice;
using boardtext::tidy;

namespace {

// The swap of (3,3) and (3,4) clears row 3, columns 1 to 3; column 1 then lands three 4s in rows 3 to 5.
constexpr const char* kCascade = R"(
    2 3 4 5 2
    4 5 3 1 3
    1 1 2 1 5
    4 2 5 3 1
    4 3 1 2 4
)";

// No three equal candies stand in a line, so nothing clears unless a test makes it happen.
constexpr const char* kQuiet = R"(
    2 3 4
    3 4 5
    1 2 3
)";

}  // namespace

class CascadeTest : public MoveTest {
  protected:
    // Ends a fall whose only landing cell holds no match, at cascade level `level` before the landing.
    void endQuietFall(int64_t level) {
        // Colour 2 is what kQuiet already holds at (1,1), so the landing agrees with the board.
        auto landed =
            std::make_shared<BeanCandyMoveInfo>(makePos(0, 1), makePos(1, 1), 2, gc::SpecCandyType::NORMAL);
        // The list holds a single move, so finishing that one cell ends the whole fall.
        logic().candyDropInfos = std::make_shared<std::vector<BeanCandyMoveInfoPtr>>(1, landed);
        logic().logicOp.addOpByObj(landed->targetPos, gc::LogicOpType::DROP);
        // The landing raises this by one: passing 4 makes the quiet fall count as level 5.
        logic().successiveTime = level;
        logic().dropCandyDidFinish(landed->startPos, landed->targetPos);
    }
};

TEST_F(CascadeTest, ABatchAfterAFallScoresAtTheNextLevelWithItsSound) {
    start(kCascade);
    swipe(3, 3, 3, 4);
    settle();
    auto bombs = shownBombs();
    // At least two, since the candies that refill the board may match again and add batches.
    ASSERT_GE(bombs.size(), 2u);
    EXPECT_EQ(bombs[0], tidy(". . . . .\n. . . . .\nn n n . .\n. . . . .\n. . . . ."));
    EXPECT_EQ(bombs[1], tidy(". . . . .\n. . . . .\nn . . . .\nn . . . .\nn . . . ."));
    // Level 1: two free cells and 60; level 2: 120 for each of the three cells.
    auto batches = args("showCandyBomb");
    std::vector<int64_t> second;
    for (const auto& [key, b] : batches[1][0].items()) second.push_back(b["score"]);
    EXPECT_EQ(second, (std::vector<int64_t>{120, 120, 120}));
    auto s = sounds();
    auto first = std::find(s.begin(), s.end(), std::string(v::ELIMINATE_2));
    ASSERT_NE(first, s.end());
    // Searching from the level 1 sound onwards also proves the order of the two sounds.
    EXPECT_NE(std::find(first, s.end(), std::string(v::ELIMINATE_3)), s.end());
    // 60 from level 1 and 3 × 120 = 360 from level 2; later cascades may add more.
    EXPECT_GE(logic().winCondition.getUserScore(), 60 + 360);
    EXPECT_EQ(candies().find('.'), std::string::npos) << candies();
}

TEST_F(CascadeTest, TheBannerFollowsTheScoreBandsOfTheMove) {
    start(kQuiet);
    struct Case {
        int64_t moveScore;
        int64_t iceCells;
        std::optional<int64_t> banner;
        std::optional<std::string> voice;
    };
    // Each band includes its upper end: 1000 is still GOOD and 1001 is EXCELLENT. In the last case
    // 2700 less 2 × 1000 leaves 700, which is GOOD, where the full 2700 would be AMAZING.
    const Case cases[] = {
        {600, 0, std::nullopt, std::nullopt},
        {601, 0, gc::BannerType::GOOD, std::string(v::GOOD)},
        {1000, 0, gc::BannerType::GOOD, std::string(v::GOOD)},
        {1001, 0, gc::BannerType::EXCELLENT, std::string(v::EXCELLENT)},
        {2000, 0, gc::BannerType::EXCELLENT, std::string(v::EXCELLENT)},
        {2001, 0, gc::BannerType::AMAZING, std::string(v::AMAZING)},
        {3000, 0, gc::BannerType::AMAZING, std::string(v::AMAZING)},
        {3001, 0, gc::BannerType::UNBELIEVABLE, std::string(v::UNBELIEVABLE)},
        // Cells scored 1000 (ice, collect items) do not count.
        {2700, 2, gc::BannerType::GOOD, std::string(v::GOOD)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.moveScore);
        screen->clearCalls();
        host.clear();
        // The score keeps growing through the cases, so the baseline is moved up to it first and
        // only k.moveScore counts.
        logic().beforeSwapScore = logic().winCondition.getUserScore();
        logic().signalSpecNumber = k.iceCells;
        logic().winCondition.addUserScore(k.moveScore);
        logic().showBanner();
        frames(1);
        auto banners = args("showBanner");
        if (k.banner)
            EXPECT_EQ(banners, std::vector<Json>{Json::array({*k.banner})});
        else
            EXPECT_TRUE(banners.empty());
        EXPECT_EQ(sounds(), k.voice ? std::vector<std::string>{*k.voice} : std::vector<std::string>{});
        // The baseline moves up even when the score was too low for a banner, as with 600.
        EXPECT_EQ(logic().beforeSwapScore, logic().winCondition.getUserScore());
    }
    // A second banner of a move measures the score since the first.
    screen->clearCalls();
    // With no such cells, the full 700 added next counts towards the banner.
    logic().signalSpecNumber = 0;
    logic().winCondition.addUserScore(700);
    logic().showBanner();
    frames(1);
    EXPECT_EQ(args("showBanner"), std::vector<Json>{Json::array({gc::BannerType::GOOD})});
}

TEST_F(CascadeTest, AQuietFallAtLevelFivePlaysTheComboSoundAndTheMoveEnds) {
    start(kQuiet);
    // Makes the move worth 700 points, inside the GOOD band, for the banner expected at its end.
    logic().beforeSwapScore = logic().winCondition.getUserScore() - 700;
    endQuietFall(4);
    EXPECT_EQ(logic().successiveTime, 5);
    EXPECT_TRUE(played(std::string(v::COMBO)));
    frames(1);
    EXPECT_TRUE(args("showCombo").empty());
    // The quiet board shows the move's banner.
    EXPECT_EQ(args("showBanner"), std::vector<Json>{Json::array({gc::BannerType::GOOD})});
    EXPECT_FALSE(logic().playAni);

    // Forgets the combo sound of the first fall; the second only reaches level 4, which must stay
    // silent.
    host.clear();
    endQuietFall(3);
    EXPECT_FALSE(played(std::string(v::COMBO)));
}

TEST_F(CascadeTest, AQuietFallAtLevelSixShowsACombo5InADuel) {
    start(kQuiet);
    logic().vsType = gc::vstype::GAME_VS_ONLINE;
    logic().uid = "me";
    // The combo logic gets the same mode and player as the main logic; the combo of that player is
    // expected on the left side.
    logic().logicCombo.init(gc::vstype::GAME_VS_ONLINE, std::string("me"));
    endQuietFall(5);
    frames(1);
    auto combos = args("showCombo");
    ASSERT_EQ(combos.size(), 1u);
    EXPECT_EQ(combos[0][0], gc::ComboType::Combo);
    EXPECT_EQ(combos[0][1], gc::Side::Left);
    // The number shown is one below the level reached: the landing lifts 5 to 6 and the screen
    // gets 5.
    EXPECT_EQ(combos[0][2]["number"], 5);
    EXPECT_TRUE(played(std::string(v::COMBO)));
}

TEST_F(CascadeTest, ABombAddsItsScoreWhenItEndsUnlessItIsAnAnimationStage) {
    start(kQuiet);
    struct Case {
        int64_t bombType;
        bool scores;
    };
    for (const Case& k : {Case{gc::BombType::NORMAL, true}, Case{gc::BombType::PKG, true},
                          Case{gc::BombType::FAT_PKG, false}, Case{gc::BombType::BOMB_END, false}}) {
        SCOPED_TRACE(k.bombType);
        screen->clearCalls();
        // Read afresh for each case, because the earlier cases have already added to the score.
        const int64_t before = logic().winCondition.getUserScore();
        auto bomb = std::make_shared<BeanBombInfo>(makePos(2, 2), k.bombType, 1, 120);
        // This end type keeps the candy at (2,2), so the following cases can use the same cell
        // again.
        bomb->bombEndType = gc::BombEndType::SHOW;
        logic().logicOp.addOpByObj(bomb->pos, gc::LogicOpType::BOMB);
        logic().candyBombDidFinish(bomb, nullptr);
        EXPECT_EQ(logic().winCondition.getUserScore() - before, k.scores ? 120 : 0);
        // A bomb that ends by showing leaves its candy.
        EXPECT_TRUE(logic().logicCandy.hasCandy(2, 2));
    }
}
