// The final blasts of a won game on boards where no fall reaches the wrapped candies, played on the
// headless screen and on the game screen: each wrapped candy shows its first and its second explosion
// once, each other special goes off once, and the game sends its result.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "EndFixture.h"
#include "game/move/RecordedScreenGame.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

struct FinalBlastCase {
    const char* name;
    // The swipe (r1,c1) -> (r2,c2) makes a row of three colour-1 candies and wins the level.
    const char* board;
    int64_t r1, c1, r2, c2;
    // The specials that stand on the board when the game is won.
    std::vector<std::pair<int64_t, int64_t>> wrapped;
    std::vector<std::pair<int64_t, int64_t>> stripes;
};

const FinalBlastCase kCases[] = {
    // Two wrapped candies below a hole in a board of one column: the final blasts set both off, and
    // nothing ever falls onto or past them.
    {"TwoWrappedBelowAHole",
     R"(
        1
        1
        2
        1
        3
        #
        1w
        3w
    )",
     3,
     1,
     4,
     1,
     {{7, 1}, {8, 1}},
     {}},
    // A stripe below a row of holes sets off the wrapped candy beside it; the stripe's cell stays empty.
    {"StripeAndWrappedBelowHoles",
     R"(
        1 2
        1 3
        2 4
        1 5
        # #
        1w 2h
    )",
     3,
     1,
     4,
     1,
     {{6, 1}},
     {{6, 2}}},
};

// The parameters: the case, and true for the game screen.
class FinalBlastsTest : public ::testing::TestWithParam<std::tuple<FinalBlastCase, bool>>,
                        protected RecordedScreenGame {
  protected:
    FinalBlastsTest() : RecordedScreenGame(std::get<1>(GetParam())) {}

    const FinalBlastCase& level() const { return std::get<0>(GetParam()); }
    // One step and the score of one run of three: the swipe wins the level.
    void start() {
        Json patch{{"candynumber", 5}, {"randseed", 7}, {"wincondition", Json{{"step", 1}, {"score", 60}}}};
        RecordedScreenGame::start(level().board, patch);
    }
    // Steps frames until the game has sent its result; the results sent by then.
    int playToEnd() {
        for (int n = 0; n < kEndFrames && results() == 0; ++n) world.step(kFrame);
        return results();
    }
    // How often each cell is shown exploding with a bomb of that kind once the game is over.
    std::map<std::string, int> shownAfterTheEnd(int64_t bombType) const {
        std::map<std::string, int> out;
        bool over = false;
        for (const auto& c : calls) {
            over = over || c["screen"] == "showGameOverInfo";
            if (!over || c["screen"] != "showCandyBomb") continue;
            for (const auto& [key, bomb] : c["args"][0].items())
                if (bomb["bombType"] == bombType)
                    ++out[cellKey(bomb["pos"]["row"].get<int64_t>(), bomb["pos"]["column"].get<int64_t>())];
        }
        return out;
    }

    static constexpr int kEndFrames = 8000;
};

TEST_P(FinalBlastsTest, EachWrappedCandyExplodesInItsTwoStagesOnceAndTheGameEnds) {
    const FinalBlastCase& k = level();
    start();
    logic().candySwapCallBack(makePos(k.r1, k.c1), makePos(k.r2, k.c2));
    ASSERT_EQ(playToEnd(), 1) << "the game does not end";
    for (int n = 0; n < 600; ++n) world.step(kFrame);
    EXPECT_EQ(results(), 1);
    EXPECT_TRUE(logic().winCondition.isWin());

    auto first = shownAfterTheEnd(gc::BombType::PKG);
    auto second = shownAfterTheEnd(gc::BombType::PKG_END);
    for (const auto& [r, c] : k.wrapped) {
        const std::string cell = cellKey(r, c);
        EXPECT_EQ(first[cell], 1) << "the first explosion at " << cell << " is shown " << first[cell]
                                  << " times";
        EXPECT_EQ(second[cell], 1) << "the second explosion at " << cell << " is shown " << second[cell]
                                   << " times";
        EXPECT_FALSE(logic().logicCandy.hasCandy(r, c)) << "the wrapped candy at " << cell << " stays";
    }
    for (const auto& [r, c] : k.stripes) {
        const std::string cell = cellKey(r, c);
        int shown = 0;
        for (int64_t type : {gc::BombType::HOR, gc::BombType::VER}) shown += shownAfterTheEnd(type)[cell];
        EXPECT_EQ(shown, 1) << "the stripe at " << cell << " is shown " << shown << " times";
    }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, FinalBlastsTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(false, true)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "GameScreen" : "Headless");
                         });

// The first wave of final blasts on a still board: the records the screen is asked to show.
struct WaveCase {
    const char* name;
    const char* board;
    const char* wave;
};

const WaveCase kWaves[] = {
    {"AWrappedCandyNotYetSetOffGoesOffOnce", "1 2\n3 1w", ". .\n. w"},
    {"AWrappedCandyWaitingAfterItsFirstExplosionGoesOnToItsSecond", "1 2\n3 1w!", ". .\n. W"},
    {"AWrappedCandyWhoseCountIsRaisedGoesOnToItsSecond", "1 2\n3 1w!2", ". .\n. W"},
    {"StripesAndColourBombsKeepTheirOwnBombs", "1h 2v\n* 1w!", "h v\nr W"},
};

class FinalBlastWaveTest : public EndTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(FinalBlastWaveTest, TheWaveSetsOffEachSpecialAtItsNextStage) {
    load(GetParam().board);
    logic->gameState = gameState::GAME_STATE_GAME_OVER;
    logic->showGameOverInfoFinish();
    const auto list = ops();
    auto bombs = only<GameViewCandyBombSigleOp>(list);
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(boardtext::bombText(bombs[0]->posList, 2, 2), boardtext::tidy(GetParam().wave));
}

INSTANTIATE_TEST_SUITE_P(Boards, FinalBlastWaveTest, ::testing::ValuesIn(kWaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarvoroot::testing
