// The runner's outputs on the real screen (the default) and on the headless one: the same boards at rest,
// the same end, the screen calls with the same board, under both the level play and the canned duel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/apps/RunOutput.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoro_sim {
namespace {

using zarvoroot::Json;

struct Game {
    const char* name;
    std::string args;
};

class GameScreenRunTest : public ::testing::TestWithParam<Game> {};

TEST_P(GameScreenRunTest, BoardsEndAndScreenCallsMatchTheHeadlessScreen) {
    const std::string args = GetParam().args + " --autoplay --frames 9000 --board --dump-screen";
    const RunOutput drawn = runLines(args), headless = runLines(args + " --screen headless");
    EXPECT_EQ(drawn.status, 0);
    EXPECT_EQ(headless.status, 0);
    ASSERT_FALSE(drawn.named("board").empty());
    EXPECT_EQ(drawn.named("board"), headless.named("board"));
    // The drawn animations take their time: the end comes in another frame, and a duel's clock has run on.
    auto end = [](const RunOutput& r) {
        std::vector<Json> ends = r.named("gameOver");
        Json e = ends.empty() ? Json() : ends.back();
        if (e.is_object() && e["vstype"] == 2) e.erase("timeLeft");
        return e;
    };
    EXPECT_TRUE(end(drawn).is_object());
    EXPECT_EQ(end(drawn), end(headless));
    EXPECT_EQ(drawn.screenArgs("initBoard"), headless.screenArgs("initBoard"));
    EXPECT_EQ(drawn.screenArgs("initCandy"), headless.screenArgs("initCandy"));
    // The run's Abort comes after the end line.
    ASSERT_FALSE(drawn.lines.empty());
    EXPECT_EQ(drawn.lines.back(), Json::parse(R"({"screen":"Exit","args":[]})"));
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameScreenRunTest,
    ::testing::Values(Game{"CannedDuel", "--profile windows"},
                      Game{"LocalLevel", "--level " ZARVORO_TEST_DATA "/apps/level-local.json"},
                      Game{"LostLevel", "--level " ZARVORO_TEST_DATA "/end/level-lost.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameScreenRunTestDefault, TheRunnerPlaysOnTheRealScreenUnlessToldOtherwise) {
    // Only the real screen draws widgets into the scene.
    auto widgets = [](const RunOutput& r) { return r.named("scene").size(); };
    EXPECT_GT(widgets(runLines("--profile windows --frames 30 --dump-scene")), 50u);
    EXPECT_EQ(widgets(runLines("--profile windows --frames 30 --dump-scene --screen headless")), 0u);
}

}  // namespace
}  // namespace zarvoro_sim
