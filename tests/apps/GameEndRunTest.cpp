// The end of level games the runner plays on both screens: a time-out, and a win that comes while a
// swipe slides. The result the screen shows, the result the host is sent and the runner's end line
// agree, and the runner prints that line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/apps/RunOutput.h"
#include "tests/apps/ScratchFolder.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoro_sim {
namespace {

namespace fs = std::filesystem;
using zarvoroot::Json;

class GameEndRunTest : public ::testing::Test {
  protected:
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = scratch_.path() / name;
        std::ofstream(file) << text;
        return file;
    }
    RunOutput run(const std::string& args) {
        return runLines("--profile android --dump-screen --frames 3000 " + args);
    }
    // The runner's catalogue with the first stage of a colour-1 collect flight taking three seconds, so
    // that on the game screen the flights outlast the move's fall too.
    fs::path slowFlights() {
        std::ifstream in(ZARVORO_SIM_ASSETS);
        Json assets = Json::parse(in);
        int slowed = 0;
        for (auto& [path, skeleton] : assets["skeletons"].items())
            if (skeleton.contains("animations") && skeleton["animations"].contains("collect_nor_1_1")) {
                skeleton["animations"]["collect_nor_1_1"] = 3.0;
                ++slowed;
            }
        EXPECT_EQ(slowed, 1);
        return write("slow-flights.json", assets.dump());
    }

    // One result shown, one sent and one end line, all won or all not, after that many step rewards.
    static void expectOneEnd(const RunOutput& r, bool won, int rewards) {
        EXPECT_EQ(r.status, 0);
        const auto shown = r.named("screen", "showGameOverInfo");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]["args"][0], won);
        const auto sent = r.results();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["pass"], won ? 2 : 1);
        EXPECT_EQ(r.named("screen", "showStepReward").size(), static_cast<size_t>(rewards));
        const auto ends = r.named("gameOver");
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0]["won"], won);
    }

    // The second swap slid and the game was won before its end: the slide's end then set nothing off.
    static void expectWonInTheSecondSlide(const RunOutput& r) {
        std::vector<std::string> screen;
        for (const auto& l : r.lines)
            if (l.contains("screen")) screen.push_back(l["screen"]);
        const auto first = std::find(screen.begin(), screen.end(), "swapCandy");
        ASSERT_NE(first, screen.end());
        const auto second = std::find(first + 1, screen.end(), "swapCandy");
        ASSERT_NE(second, screen.end());
        const auto result = std::find(second, screen.end(), "showGameOverInfo");
        EXPECT_NE(result, screen.end());
        EXPECT_EQ(std::count(second, screen.end(), "showCandyBomb"), 0);
        EXPECT_EQ(std::count(second, screen.end(), "swapCandy"), 1);
    }

    ScratchFolder scratch_{"game-end"};
};

TEST_F(GameEndRunTest, TheShownResultTheSentResultAndTheEndLineAgree) {
    // A seeded 5 by 5 level with that win condition.
    auto timed = [this](const std::string& name, const std::string& winCondition) {
        return write(name,
                     R"({"boardrow":5,"boardcolumn":5,"randseed":1,"wincondition":)" + winCondition + "}")
            .string();
    };
    const std::string noGoal = timed("no-goal.json", R"({"time":3})");
    const std::string tenSteps = timed("ten-steps.json", R"({"time":3,"step":10})");
    const std::string goalMissed = timed("goal-missed.json", R"({"time":3,"score":100000})");
    const std::string inFlight = ZARVORO_TEST_DATA "/end/level-collected-in-flight.json";
    // The second swipe comes while the first move's collect flights fly, and they land during its slide.
    auto swipes = [this](int second) {
        const std::string text = std::string(R"({"at":2,"swipe":[2,3,1,3]})") + "\n" + R"({"at":)" +
                                 std::to_string(second) + R"(,"swipe":[4,3,4,4]})" + "\n";
        return write("swipes-" + std::to_string(second) + ".jsonl", text).string();
    };
    struct Case {
        const char* what;
        std::string args;
        bool won;
        int rewards;
        bool wonInASlide = false;
    };
    const Case cases[] = {
        {"time-out without goals, headless", "--screen headless --level " + noGoal, true, 0},
        {"time-out without goals, game", "--screen game --level " + noGoal, true, 0},
        {"time-out with ten steps, headless", "--screen headless --level " + tenSteps, true, 10},
        {"time-out with ten steps, game", "--screen game --level " + tenSteps, true, 10},
        {"time-out with a goal missed, game", "--screen game --level " + goalMissed, false, 0},
        {"won during a slide, headless", "--screen headless --level " + inFlight + " --script " + swipes(5),
         true, 0, true},
        {"won during a slide, game",
         "--screen game --level " + inFlight + " --script " + swipes(204) + " --assets " +
             slowFlights().string(),
         true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunOutput r = run(c.args);
        expectOneEnd(r, c.won, c.rewards);
        if (c.wonInASlide) expectWonInTheSecondSlide(r);
    }
}

}  // namespace
}  // namespace zarvoro_sim
