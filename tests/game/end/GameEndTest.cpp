#include <fstream>
#include <sstream>

#include "EndFixture.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

const std::string kResult = "host " + std::to_string(gc::appop::APP_OP_GAME_OVER);

class GameEndTest : public EndGameTest {
  protected:
    // A level file of the test data, which the runner plays too (--level FILE --autoplay).
    static Json levelFile(const std::string& name) {
        std::ifstream in(std::string(ZARVORO_TEST_DATA) + "/end/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return json::parse(text.str(), name).value_or(Json::object());
    }
    // The step-reward cells the screen was asked to show, in order.
    std::vector<std::pair<int64_t, int64_t>> rewardCells() const {
        std::vector<std::pair<int64_t, int64_t>> out;
        for (const auto& c : screen->callsNamed("showStepReward"))
            out.emplace_back(c["args"][0]["row"].get<int64_t>(), c["args"][0]["column"].get<int64_t>());
        return out;
    }
};

TEST_F(GameEndTest, AWonLevelSendsOneResultAfterItsStepRewards) {
    // kBoard with 5 steps and a target of 60 points.
    start(levelFile("level-won.json"));
    swipe(2, 3, 1, 3);
    settle();

    auto sent = results();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pass"], 2);
    EXPECT_EQ(sent[0]["score"], logic().winCondition.getUserScore());
    EXPECT_EQ(sent[0]["report"]["steps"], 4);
    // The move's fall; the rewards' fall ends the game, and a fall counts only after its landing is checked.
    EXPECT_EQ(sent[0]["report"]["fall"], 1);
    EXPECT_EQ(logic().stati.getStatiData()["fall"], 2);
    // Four steps were left: four rewards, each using a step, all before the result.
    auto cells = rewardCells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_LT(lastAt("screen showStepReward"), firstAt(kResult));
    EXPECT_EQ(logic().winCondition.getUserStep(), 0);
    EXPECT_EQ(count("screen showGameOverInfo"), 1);
    // Each reward became a stripe: vertical below the diagonal, horizontal on and above it.
    auto births = screen->callsNamed("showSpecialCandy");
    for (auto [r, c] : cells) {
        int64_t stripe = r > c ? gc::SpecCandyType::VERTICAL_STRIPE : gc::SpecCandyType::HORIZONTAL_STRIPE;
        bool born = false;
        for (const auto& b : births)
            born =
                born || (b["args"][0]["row"] == r && b["args"][0]["column"] == c && b["args"][2] == stripe);
        EXPECT_TRUE(born) << r << "x" << c;
    }
}

TEST_F(GameEndTest, ALostLevelSendsOneResultAtOnce) {
    // kBoard with 1 step and a target out of reach.
    start(levelFile("level-lost.json"));
    swipe(2, 3, 1, 3);
    settle();
    auto sent = results();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pass"], 1);
    EXPECT_EQ(sent[0]["report"]["steps"], 0);
    EXPECT_TRUE(screen->callsNamed("showStepReward").empty());
    EXPECT_GT(firstAt(kResult), firstAt("screen showGameOverInfo"));
}

TEST_F(GameEndTest, TheEndRunsOnceWhateverArrivesAfterTheGameIsDecided) {
    start(levelOf(kBoard, {{"step", 5}, {"score", 60}}, {{"candynumber", 6}}));
    swipe(2, 3, 1, 3);
    // Every frame: a stray end of the result animation, a landing of a kind nobody collects (which
    // still runs the quiet-board check on a still board) and a timer tick.
    for (int i = 0; i < 3000; ++i) {
        frames(1);
        if (logic().gameState != gameState::GAME_STATE_GAME_OVER) continue;
        logic().showGameOverInfoFinish();
        logic().showCollectFinish(5, 1);
        main->OnTimeCallback();
    }
    auto sent = results();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pass"], 2);
    EXPECT_EQ(sent[0]["report"]["steps"], 4);
    EXPECT_EQ(rewardCells().size(), 4u);
    EXPECT_EQ(logic().winCondition.getUserStep(), 0);
}

TEST_F(GameEndTest, ATimeOutDuringAMoveSendsOneResult) {
    start(levelOf(kBoard, {{"time", 2}, {"score", 100000}}, {{"candynumber", 6}}));
    swipe(2, 3, 1, 3);
    // The time runs out while the move's fall is under way; the move's end decides the loss.
    while (logic().logicOp.isOpListEmpty(gc::LogicOpType::DROP)) frames(1);
    main->OnTimeCallback();
    main->OnTimeCallback();
    settle();
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_GAME_OVER);
    for (int i = 0; i < 5; ++i) main->OnTimeCallback();
    logic().showGameOverInfoFinish();
    settle();
    auto sent = results();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pass"], 1);
    EXPECT_EQ(count("screen showGameOverInfo"), 1);
}

TEST_F(GameEndTest, ATimeOutShowsTheResultItsEndSends) {
    struct Case {
        const char* what;
        Json winCondition;
        bool won;
        int64_t steps;  // steps left, each played as a reward before a won result
    };
    const Case cases[] = {
        {"no goal", {{"time", 3}}, true, 0},
        {"no goal, ten steps", {{"time", 3}, {"step", 10}}, true, 10},
        {"a goal missed", {{"time", 3}, {"score", 100000}}, false, 0},
        {"a goal missed, ten steps", {{"time", 3}, {"step", 10}, {"score", 100000}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.clear();
        screen->clearCalls();
        timeline.clear();
        start({{"boardrow", 5}, {"boardcolumn", 5}, {"randseed", 1}, {"wincondition", c.winCondition}});
        for (int i = 0; i < 3; ++i) main->OnTimeCallback();
        settle(20000);
        const auto shownResults = screen->callsNamed("showGameOverInfo");
        ASSERT_EQ(shownResults.size(), 1u);
        EXPECT_EQ(shownResults[0]["args"][0], c.won);
        auto sent = results();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["pass"], c.won ? 2 : 1);
        EXPECT_EQ(sent[0]["report"]["steps"], c.steps);
        EXPECT_EQ(static_cast<int64_t>(rewardCells().size()), c.steps);
        EXPECT_LT(firstAt("screen showGameOverInfo"), firstAt(kResult));
    }
}

TEST_F(GameEndTest, ALevelWonWhileASwipeSlidesSettlesWithOneResult) {
    // The swipe 2x3 -> 1x3 collects the three colour-1 candies the level asks for; their flights outlast
    // the move's fall, and the next swipe is taken while they fly.
    start(levelFile("level-collected-in-flight.json"));
    swipe(2, 3, 1, 3);
    int f = 0;
    for (; f < 100 && (logic().isMoveRunning() || logic().logicCollectOp.isAllEmpty()); ++f) frames(1);
    ASSERT_FALSE(logic().isMoveRunning());
    ASSERT_FALSE(logic().logicCollectOp.isAllEmpty());
    swipe(4, 3, 4, 4);
    ASSERT_FALSE(logic().logicOp.isOpListEmpty(gc::LogicOpType::SWAP));
    settle();
    EXPECT_EQ(logic().gameState, gameState::GAME_STATE_GAME_OVER);
    // The flights landed during the slide and won the game, whose end then ignored the slide's end.
    EXPECT_FALSE(logic().logicOp.isOpListEmpty(gc::LogicOpType::SWAP));
    EXPECT_FALSE(logic().isMoveRunning());
    auto sent = results();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pass"], 2);
}

TEST_F(GameEndTest, ARewardDrawWithFewerCellsThanStepsUsesTheCellsThereAre) {
    start(levelOf(R"(
        1 1 2
        3 4 1
        2 3 4)",
                  {{"step", 30}, {"score", 60}}));
    swipe(2, 3, 1, 3);
    settle(20000);
    auto sent = results();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pass"], 2);
    EXPECT_EQ(sent[0]["report"]["steps"], 29);
    // Nine cells at most per round: the steps left come back for more rounds until none is left.
    EXPECT_EQ(rewardCells().size(), 29u);
    EXPECT_EQ(logic().winCondition.getUserStep(), 0);
    // Each round's draw ended by itself once every cell it could use was taken.
    EXPECT_FALSE(world.log().contains("reward draw stops", engine::LogLevel::Warning));
}

TEST_F(GameEndTest, StatisticsCountDropPhasesAndSwappedSpecials) {
    struct Case {
        const char* board;
        int64_t stripes, wrapped, rays;
    };
    const Case cases[] = {
        {"3h 2w 4 5\n4 5 1 6\n1 2 4 5\n6 1 5 4", 1, 1, 0},
        {"3h 2v 4 5\n4 5 1 6\n1 2 4 5\n6 1 5 4", 2, 0, 0},
        {"3w 2w 4 5\n4 5 1 6\n1 2 4 5\n6 1 5 4", 0, 2, 0},
        {"* 2w 4 5\n4 5 1 6\n1 2 4 5\n6 1 5 4", 0, 0, 1},
        {"* * 4 5\n4 5 1 6\n1 2 4 5\n6 1 5 4", 0, 0, 2},
        // A colour bomb with a plain candy counts nothing.
        {"* 2 4 5\n4 5 1 6\n1 2 4 5\n6 1 5 4", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        host.clear();
        screen->clearCalls();
        timeline.clear();
        start(levelOf(c.board, {{"step", 1}, {"score", 100000}}, {{"candynumber", 6}}));
        swipe(1, 1, 1, 2);
        settle();
        auto sent = results();
        ASSERT_EQ(sent.size(), 1u);
        const Json& report = sent[0]["report"];
        EXPECT_EQ(report["special1"], c.stripes);
        EXPECT_EQ(report["special2"], c.wrapped);
        EXPECT_EQ(report["special3"], c.rays);
        EXPECT_EQ(report["steps"], 0);
        // One drop phase per frame in which the screen was given falls.
        int64_t phases = 0;
        bool inPhase = false;
        for (const auto& entry : timeline) {
            bool drop = entry == "screen startDropCandyTrace";
            if (drop && !inPhase) ++phases;
            if (entry != "screen startDropCandyTrace" && entry.rfind("screen ", 0) == 0) inPhase = false;
            if (drop) inPhase = true;
        }
        EXPECT_EQ(report["fall"], phases);
    }
}

}  // namespace
}  // namespace zarvoroot::testing
