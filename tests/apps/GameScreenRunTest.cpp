// The runner's outputs on the real screen (the default) and on the headless one: the same boards at rest,
// the same end, the screen calls with the same board, under both the level play and the canned duel.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "SimBinary.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoro_sim {
namespace {

using zarvoroot::Json;

struct RunOutput {
    int status = -1;
    std::vector<Json> lines;

    std::vector<Json> named(const std::string& key) const {
        std::vector<Json> out;
        for (const auto& l : lines)
            if (l.contains(key)) out.push_back(l[key]);
        return out;
    }
    std::vector<Json> screenArgs(const std::string& call) const {
        std::vector<Json> out;
        for (const auto& l : lines)
            if (l.value("screen", "") == call) out.push_back(l["args"]);
        return out;
    }
};

RunOutput play(const std::string& args) {
    auto [status, text] = runBinary(args);
    RunOutput r{status, {}};
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) r.lines.push_back(Json::parse(l));
    return r;
}

struct Game {
    const char* name;
    std::string args;
};

class GameScreenRunTest : public ::testing::TestWithParam<Game> {};

TEST_P(GameScreenRunTest, BoardsEndAndScreenCallsMatchTheHeadlessScreen) {
    const std::string args = GetParam().args + " --autoplay --frames 9000 --board --dump-screen";
    const RunOutput drawn = play(args), headless = play(args + " --screen headless");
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
    EXPECT_GT(widgets(play("--profile windows --frames 30 --dump-scene")), 50u);
    EXPECT_EQ(widgets(play("--profile windows --frames 30 --dump-scene --screen headless")), 0u);
}

}  // namespace
}  // namespace zarvoro_sim
