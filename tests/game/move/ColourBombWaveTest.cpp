// Colour bombs set off together in one wave, played on the headless screen and on the game screen: the
// rays of both fly at once, and the game screen lands them in the order of their lengths.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/move/RecordedScreenGame.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"

namespace zarvoroot::testing {
namespace {

// The stripe at (3,3) goes off in the column of three 2s that swapping (2,2) and (2,3) makes; its row
// blast sets off the colour bombs at (3,1) and (3,5) in one batch. With seed 1234 both draw the same
// colour.
constexpr const char* kTwoColourBombsInARow = R"(
    3 4 1 5 3
    4 2 5 3 1
    * 3 2h 4 *
    5 1 2 5 4
    1 5 3 1 2
)";

// The parameter: true plays on the game screen.
class ColourBombWaveTest : public ::testing::TestWithParam<bool>, protected RecordedScreenGame {
  protected:
    ColourBombWaveTest() : RecordedScreenGame(GetParam()) {}

    // Steps frames until the move is over.
    void settle() {
        for (int n = 0; n < 1200; ++n) {
            step();
            if (!logic().isMoveRunning() && logic().opInfos().empty()) return;
        }
        ADD_FAILURE() << "the move does not settle";
    }
    std::vector<Json> args(const std::string& name) const {
        std::vector<Json> out;
        for (const auto& c : calls)
            if (c["screen"] == name) out.push_back(c["args"]);
        return out;
    }
    std::set<int> framesOf(const std::string& name) const {
        std::set<int> out;
        for (const auto& c : calls)
            if (c["screen"] == name) out.insert(c["frame"].get<int>());
        return out;
    }
    static std::string cellOf(const Json& pos) {
        return cellKey(pos["row"].get<int64_t>(), pos["column"].get<int64_t>());
    }
};

TEST_P(ColourBombWaveTest, TwoColourBombsFiringAtOneColourEachEndAndScoreOnce) {
    start(kTwoColourBombsInARow, Json{{"randseed", 1234}});
    logic().candySwapCallBack(makePos(2, 2), makePos(2, 3));
    settle();
    auto rays = args("startCandyRay");
    ASSERT_EQ(rays.size(), 2u);
    EXPECT_EQ(cellOf(rays[0][0]["pos"]), "3x1");
    EXPECT_EQ(cellOf(rays[1][0]["pos"]), "3x5");
    // Both fire at the same candies.
    EXPECT_EQ(rays[0][1], rays[1][1]);
    EXPECT_GT(rays[0][1].size(), 1u);

    std::multiset<std::string> hidden, scored;
    for (const auto& a : args("hideRayShow")) hidden.insert(cellOf(a[0]));
    for (const auto& a : args("showScore"))
        if (cellOf(a[0]) == "3x1" || cellOf(a[0]) == "3x5") scored.insert(cellOf(a[0]));
    EXPECT_EQ(hidden, (std::multiset<std::string>{"3x1", "3x5"}));
    // They end together, with the last ray.
    EXPECT_EQ(framesOf("hideRayShow").size(), 1u);
    EXPECT_EQ(scored, (std::multiset<std::string>{"3x1", "3x5"}));
}

INSTANTIATE_TEST_SUITE_P(BothScreens, ColourBombWaveTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "GameScreen" : "Headless"; });

}  // namespace
}  // namespace zarvoroot::testing
