// Colour bombs that find no candy of their colour, set off together while other colour bombs' rays fly,
// played on the headless screen and on the game screen: each fires once at its own cell, ends and scores
// once, and the game ends.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/move/RecordedScreenGame.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"

namespace zarvoroot::testing {
namespace {

struct NoTargetCase {
    const char* name;
    const char* board;
    // The swipe from the colour bomb onto its neighbour.
    int64_t r1, c1, r2, c2;
    // The level's colours, steps, score target and seed.
    int64_t colours, steps, score, seed;
    // The colour bombs are looked at from this screen call on (all calls when empty) to the next fall.
    const char* from;
};

// In the first boards, swapping the colour bomb at (1,1) with the special at (1,2) turns the candies of
// its colour into specials of its kind; their blasts set off the other colour bombs, several of which
// find every candy already exploding. In the last, the swipe wins the game, and the final blasts set
// off the two colour bombs left, whose colours are not on the board.
const NoTargetCase kCases[] = {
    {"TwoRows", R"(
        * 2h * 1 3 *
        2 4 2 3 2 4
    )",
     1, 1, 1, 2, 4, 1, 1000000, 7, ""},
    {"TwoRowsThreeBlastedBombs", R"(
        * 2h 1 * 3 *
        2 4 2 * 2 *
    )",
     1, 1, 1, 2, 4, 1, 1000000, 7, ""},
    {"WrappedThreeRows", R"(
        * 1w * 4 * 1
        1 * 4 3 1 *
        3 3 * 1 3 2
    )",
     1, 1, 1, 2, 4, 1, 1000000, 7, ""},
    {"StripedThreeRows", R"(
        * 1h * 2 * *
        * * * 3 4 3
        4 1 * 3 3 2
    )",
     1, 1, 1, 2, 4, 1, 1000000, 7, ""},
    {"WrappedFourRows", R"(
        * 4w * 2 2 2
        2 * * * 1 4
        2 1 * * 1 *
        4 4 2 3 * *
    )",
     1, 1, 1, 2, 4, 1, 1000000, 7, ""},
    {"ManyColourBombs", R"(
        * 2h * * * *
        2 * 2 * 2 *
        * 2 * 2 * 2
        2 * 2 * 2 *
        * 2 * 2 * 2
        2 * 2 * 2 *
    )",
     1, 1, 1, 2, 4, 1, 1000000, 7, ""},
    {"FinalBlasts", R"(
        3 1 * 3
        1 * 2 *
    )",
     1, 3, 1, 2, 3, 3, 60, 223, "showGameOverInfo"},
};

// The parameters: the case, and true for the game screen.
class ColourBombNoTargetTest : public ::testing::TestWithParam<std::tuple<NoTargetCase, bool>>,
                               protected RecordedScreenGame {
  protected:
    ColourBombNoTargetTest() : RecordedScreenGame(std::get<1>(GetParam())) {}

    const NoTargetCase& level() const { return std::get<0>(GetParam()); }
    // Starts the case's board as its level.
    void start() {
        const NoTargetCase& k = level();
        Json patch{{"candynumber", k.colours},
                   {"randseed", k.seed},
                   {"wincondition", Json{{"step", k.steps}, {"score", k.score}}}};
        RecordedScreenGame::start(k.board, patch);
    }
    // Steps frames until the game has sent its result; false when it does not within the bound.
    bool playToEnd() {
        for (int n = 0; n < kEndFrames; ++n) {
            world.step(kFrame);
            if (resultSent()) return true;
        }
        return false;
    }
    bool resultSent() const { return results() > 0; }
    // The calls from the case's first call on up to the next fall, which comes once every ray has
    // arrived.
    std::vector<Json> untilFall() const {
        std::vector<Json> out;
        bool on = std::string(level().from).empty();
        for (const auto& c : calls) {
            on = on || c["screen"] == level().from;
            if (!on) continue;
            if (c["screen"] == "startDropCandyTrace") break;
            out.push_back(c);
        }
        return out;
    }
    // How often a call of that name names each cell in its first argument, a bomb record or a position.
    static std::map<std::string, int> perCell(const std::vector<Json>& list, const std::string& name) {
        std::map<std::string, int> out;
        for (const auto& c : list) {
            if (c["screen"] != name) continue;
            const Json& first = c["args"][0];
            ++out[cellOf(first.contains("pos") ? first["pos"] : first)];
        }
        return out;
    }
    // How often a colour bomb is shown exploding at each cell.
    static std::map<std::string, int> colourBombsShown(const std::vector<Json>& list) {
        std::map<std::string, int> out;
        for (const auto& c : list) {
            if (c["screen"] != "showCandyBomb") continue;
            for (const auto& [key, bomb] : c["args"][0].items())
                if (bomb["bombType"] == int{GameConstants::BombType::RAY}) ++out[cellOf(bomb["pos"])];
        }
        return out;
    }
    static std::string cellOf(const Json& pos) {
        return cellKey(pos["row"].get<int64_t>(), pos["column"].get<int64_t>());
    }

    static constexpr int kEndFrames = 20000;
};

TEST_P(ColourBombNoTargetTest, EachColourBombFiresEndsAndScoresOnceAndTheGameEnds) {
    const NoTargetCase& k = level();
    start();
    logic().candySwapCallBack(makePos(k.r1, k.c1), makePos(k.r2, k.c2));
    ASSERT_TRUE(playToEnd()) << "the game does not end";

    const auto move = untilFall();
    auto shown = colourBombsShown(move);
    auto fired = perCell(move, "startCandyRay");
    auto ended = perCell(move, "hideRayShow");
    auto scored = perCell(move, "showScore");
    ASSERT_GE(shown.size(), 2u);
    for (const auto& [cell, count] : shown) {
        EXPECT_EQ(count, 1) << "the colour bomb at " << cell << " is set off " << count << " times";
        EXPECT_EQ(fired[cell], 1) << "the colour bomb at " << cell << " fires " << fired[cell] << " times";
        EXPECT_EQ(ended[cell], 1) << "the colour bomb at " << cell << " ends " << ended[cell] << " times";
        // The swapped colour bomb's score is a free cell of the move's first batch.
        if (cell == cellKey(k.r2, k.c2)) continue;
        EXPECT_EQ(scored[cell], 1) << "the colour bomb at " << cell << " scores " << scored[cell] << " times";
    }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, ColourBombNoTargetTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(false, true)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "GameScreen" : "Headless");
                         });

}  // namespace
}  // namespace zarvoroot::testing
