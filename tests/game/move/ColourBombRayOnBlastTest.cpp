// A colour bomb's ray that lands on a cell whose explosion is already under way, played on the headless
// screen and on the game screen: the cell ends and scores once, with the score of the explosion that
// set it off first (an ice broken there keeps its points), and both screens end the move alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/move/RecordedScreenGame.h"
#include "support/BoardText.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"

namespace zarvoroot::testing {
namespace {

struct RayOnBlastCase {
    const char* name;
    const char* board;
    // The swipe that sets the move off.
    int64_t r1, c1, r2, c2;
    int64_t seed;
};

const RayOnBlastCase kCases[] = {
    // The swapped colour bomb fires at the 2s. Its short ray sets off the stripe below it, whose blast
    // reaches the far iced 2 while the long ray still flies.
    {"ColourBombSetsOffAStripeOfItsColour", R"(
        * 2 1 3 4 5
        2h 3 4 1 3 2/i
        3 4 5 3 1 4
    )",
     1, 1, 1, 2, 7},
    {"ColourBombSetsOffAStripeAcrossItsColumn", R"(
        * 2 1 3
        2v 4 5 3
        4 1 3 4
        5 3 4 1
        2/i 5 1 3
    )",
     1, 1, 1, 2, 7},
    // The stripe matched in the top row sets off the colour bomb at (1,4) and the stripe at (1,5) in one
    // batch. While the colour bomb charges, that stripe's column blast sets off every iced candy below
    // it, one of each colour, and a ray lands on one of them.
    {"ColourBombAndAStripeSetOffTogether", R"(
        1h 1 4 * 2v
        3 4 1 5 1/i
        4 5 3 4 2/i
        5 3 4 1 3/i
        3 1 5 2 4/i
        1 2 3 5 5/i
    )",
     1, 3, 2, 3, 7},
};

void PrintTo(const RayOnBlastCase& k, std::ostream* os) {
    *os << k.name;
}

// The cells of the board under ice.
std::vector<std::string> icedCells(const char* board) {
    std::vector<std::string> out;
    auto parsed = boardtext::parseBoard(board);
    if (!parsed) return out;
    for (int64_t r = 1; r <= parsed->rows; ++r)
        for (int64_t c = 1; c <= parsed->columns; ++c)
            for (int64_t layer : parsed->cells[r - 1][c - 1].barriers)
                if (layer == GameConstants::BarrierType::ICE_1) out.push_back(cellKey(r, c));
    return out;
}

// One level played on one screen.
class Play : public RecordedScreenGame {
  public:
    explicit Play(bool gameScreen) : RecordedScreenGame(gameScreen) {}

    void start(const RayOnBlastCase& k) {
        RecordedScreenGame::start(k.board, Json{{"randseed", k.seed}});
        logic().candySwapCallBack(makePos(k.r1, k.c1), makePos(k.r2, k.c2));
    }
    // Steps frames until the move and its cascades are over; false when they do not end.
    bool settle() {
        for (int n = 0; n < kSettleFrames; ++n) {
            world.step(kFrame);
            if (!logic().isMoveRunning() && logic().opInfos().empty()) return true;
        }
        return false;
    }
    // The scores shown at each cell up to the first fall, which comes once every ray has arrived and
    // every explosion they set off has ended.
    std::map<std::string, std::vector<int64_t>> scoresBeforeFall() const {
        std::map<std::string, std::vector<int64_t>> out;
        for (const auto& c : calls) {
            if (c["screen"] == "startDropCandyTrace") break;
            if (c["screen"] != "showScore") continue;
            const Json& pos = c["args"][0];
            out[cellKey(pos["row"].get<int64_t>(), pos["column"].get<int64_t>())].push_back(
                c["args"][1].get<int64_t>());
        }
        return out;
    }
    // The cells that colour bombs' rays fly to.
    std::vector<std::string> rayTargets() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c["screen"] == "startCandyRay")
                for (const auto& pos : c["args"][1])
                    out.push_back(cellKey(pos["row"].get<int64_t>(), pos["column"].get<int64_t>()));
        return out;
    }

    static constexpr int kSettleFrames = 3000;
};

class ColourBombRayOnBlastTest : public ::testing::TestWithParam<RayOnBlastCase> {};

TEST_P(ColourBombRayOnBlastTest, EachCellScoresOnceWithItsIceAndBothScreensScoreTheMoveAlike) {
    const RayOnBlastCase& k = GetParam();
    const auto iced = icedCells(k.board);
    ASSERT_FALSE(iced.empty());
    int64_t headlessScore = -1;
    // The case plays the landing on a cell already exploding on one screen at least.
    bool rayOnIce = false;
    for (bool gameScreen : {false, true}) {
        SCOPED_TRACE(gameScreen ? "game screen" : "headless screen");
        Play play(gameScreen);
        play.start(k);
        ASSERT_TRUE(play.settle()) << "the move does not end";
        const auto targets = play.rayTargets();
        rayOnIce = rayOnIce || std::find_first_of(targets.begin(), targets.end(), iced.begin(), iced.end()) !=
                                   targets.end();
        const auto scores = play.scoresBeforeFall();
        for (const auto& [cell, list] : scores)
            EXPECT_EQ(list.size(), 1u) << "the cell " << cell << " scores " << list.size() << " times";
        for (const auto& cell : iced) {
            auto it = scores.find(cell);
            ASSERT_NE(it, scores.end()) << "the iced cell " << cell << " does not score";
            EXPECT_GE(it->second.front(), 1000) << "the ice at " << cell << " lost its points";
        }
        const int64_t score = play.logic().winCondition.getUserScore();
        if (!gameScreen)
            headlessScore = score;
        else
            EXPECT_EQ(score, headlessScore);
    }
    EXPECT_TRUE(rayOnIce) << "no ray flies to an iced cell";
}

INSTANTIATE_TEST_SUITE_P(BothScreens, ColourBombRayOnBlastTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarvoroot::testing
