// Host messages at odd moments of games the runner plays to their end: a match-finished message again
// while a level's result plays or while a duel's winning move runs, and the host's game-end message
// during the ready-go or a duel's move. Whatever comes between, a decided game ends once and the runner
// prints its end.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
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

// The end line's payload without what the moment of the end decides (its frame, a duel's clock).
Json endOf(const RunOutput& r) {
    if (r.lines.empty() || !r.lines.back().contains("gameOver")) return Json();
    Json e = r.lines.back()["gameOver"];
    e.erase("timeLeft");
    return e;
}

class HostMessageRunTest : public ::testing::Test {
  protected:
    // The game played by --autoplay, with the script's one event when given.
    RunOutput play(const std::string& game, const std::optional<std::string>& event = std::nullopt) {
        std::string args = game + " --autoplay --frames 9000";
        if (event) {
            const fs::path script = dir_ / "script.jsonl";
            std::ofstream(script) << *event << '\n';
            args += " --script " + script.string();
        }
        return runLines(args);
    }

    ScratchFolder scratch_{"host-message"};
    const fs::path& dir_ = scratch_.path();
};

const std::string kWonLevel = " --level " ZARVORO_TEST_DATA "/end/level-won.json";

std::string at(int frame, const char* event) {
    return R"({"at":)" + std::to_string(frame) + R"(,")" + event + R"(":true})";
}

TEST_F(HostMessageRunTest, AMatchFinishedMessageWhileTheGameIsBeingDecidedLeavesItsEndAsItWas) {
    struct Case {
        const char* what;
        std::string game;
        int frame;
    };
    const Case cases[] = {
        {"a won level's result on the headless screen", "--screen headless" + kWonLevel, 5},
        {"a won level's result on the game screen", "--screen game" + kWonLevel, 140},
        {"a duel's winning move on the game screen", "--screen game --profile windows", 260},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunOutput alone = play(c.game), interrupted = play(c.game, at(c.frame, "matchFinish"));
        ASSERT_EQ(alone.status, 0);
        ASSERT_TRUE(endOf(alone).is_object());
        EXPECT_EQ(interrupted.status, 0);
        EXPECT_EQ(endOf(interrupted), endOf(alone));
        EXPECT_EQ(interrupted.results(), alone.results());
    }
    EXPECT_EQ(play("--screen headless" + kWonLevel).results().size(), 1u);
}

TEST_F(HostMessageRunTest, TheHostsGameEndDuringADuelEndsItAndTheRunnerPrintsTheEnd) {
    struct Case {
        const char* screen;
        int frame;
        // Ends before the first swap: every step is left.
        bool beforeAnySwap;
    };
    const Case cases[] = {
        {"game", 30, true},     {"game", 136, false},    {"game", 250, false},    {"game", 331, false},
        {"headless", 4, false}, {"headless", 10, false}, {"headless", 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " screen, game end before frame " + std::to_string(c.frame));
        const RunOutput run =
            play("--profile windows --screen " + std::string(c.screen), at(c.frame, "gameEnd"));
        EXPECT_EQ(run.status, 0);
        ASSERT_TRUE(endOf(run).is_object());
        if (c.beforeAnySwap) {
            EXPECT_EQ(endOf(run)["stepsLeft"], 6);
        }
        // The host settles a duel's result.
        EXPECT_TRUE(run.results().empty());
    }
}

}  // namespace
}  // namespace zarvoro_sim
