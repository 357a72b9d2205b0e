// A scripted swipe on a level file, played by the runner to a still board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "apps/zarvoro-sim/SimOptions.h"
#include "apps/zarvoro-sim/SimRunner.h"
#include "apps/zarvoro-sim/SimScript.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoro_sim {
namespace {

using zarvoroot::Json;

std::string readData(const std::string& name) {
    std::ifstream in(std::string(ZARVORO_TEST_DATA) + "/apps/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class MoveRunTest : public ::testing::Test {
  protected:
    MoveRunTest() { zarvoroot::resetBaseConstants(); }
    ~MoveRunTest() override { zarvoroot::resetBaseConstants(); }

    // move-level.json: five by five, a hole at (4,3), a stone at (5,4), a rope at (1,1), every other
    // cell preset; move-swipe.jsonl swaps (3,3) and (3,4) at frame 2, which makes 1 1 1 in row 3.
    std::vector<Json> play() {
        std::string error;
        auto o = parseOptions({"--board", "--dump-screen", "--frames", "120"}, error);
        EXPECT_TRUE(o) << error;
        auto message = levelStartMessage(readData("move-level.json"), error);
        EXPECT_TRUE(message) << error;
        auto events = parseScript(readData("move-swipe.jsonl"), error);
        EXPECT_TRUE(events) << error;
        o->levelMessage = message.value_or("");
        SimRunner runner(*o, events.value_or(std::vector<SimEvent>{}), out, SimRunner::installGame, false);
        runner.run();
        std::vector<Json> lines;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) lines.push_back(Json::parse(l));
        return lines;
    }

    std::ostringstream out;
};

TEST_F(MoveRunTest, AScriptedSwipeOnALevelPlaysOutToAStillFullBoard) {
    auto lines = play();
    std::vector<std::string> calls;
    std::vector<Json> boards;
    for (const auto& l : lines) {
        if (l.contains("screen")) calls.push_back(l["screen"]);
        if (l.contains("board")) boards.push_back(l["board"]);
    }
    auto has = [&](const std::string& name) {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    };
    EXPECT_TRUE(has("swapCandy"));
    EXPECT_TRUE(has("showCandyBomb"));
    EXPECT_TRUE(has("startDropCandyTrace"));
    EXPECT_TRUE(has("updateUserStep"));

    ASSERT_EQ(boards.size(), 2u);  // before the swipe and when the move has come to rest
    EXPECT_EQ(boards[0][2], "1 1 2 1 4");
    const Json& last = boards.back();
    ASSERT_EQ(last.size(), 5u);
    for (size_t r = 0; r < last.size(); ++r) {
        std::istringstream row(last[r].get<std::string>());
        int column = 0;
        for (std::string token; row >> token;) {
            ++column;
            // A candy (a colour, or a colour bomb), or one of the cells the level leaves empty.
            bool candy = std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '*';
            bool levelEmpty =
                (r == 3 && column == 3 && token == "#") || (r == 4 && column == 4 && token == "./s");
            EXPECT_TRUE(candy || levelEmpty) << "row " << r + 1 << " column " << column << ": " << token;
        }
        EXPECT_EQ(column, 5);
    }
    // Nothing exploded on the roped cell: rope and candy stay.
    EXPECT_EQ(last[0].get<std::string>().substr(0, 4), "2/r ");
}

}  // namespace
}  // namespace zarvoro_sim
