// Whole level games over the stand-in engine with the runner's art, whose animation lengths make a move
// last some tens of frames and which lacks the animations of candy types outside the colours.
//
// A new game started while a move of the last one still animates: whatever frame of the move the start
// message (or an exit and then a start) comes in, nothing of the old game but its last two refill colours
// reaches the new one. The new game plays to its end with a sound board after every move, sends exactly
// one result, and sends the host what the same start sends in a fresh process that remembers the same two
// refill colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/ArtGame.h"
#include "support/AutoPlayer.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
constexpr int64_t kMaxFrames = 6000;

// One process on the game's screen (or on the headless screen) that settles, swipes and plays to its end.
class Process : public ArtGame {
  public:
    explicit Process(bool headless = false) : ArtGame(headless) {}

    // Steps until the board is at rest; false when it never comes to rest.
    bool settle() {
        for (int64_t i = 0; i < kMaxFrames; ++i) {
            if (still()) return true;
            step();
        }
        return false;
    }
    // Plays the game now started to its end, checking the board each time it comes to rest; the first
    // fault, or empty.
    std::string playToEnd() {
        bool wasStill = false;
        int64_t afterEnd = -1;
        for (int64_t i = 0; i < kMaxFrames; ++i) {
            if (results > 0 && afterEnd < 0) afterEnd = 0;
            if (afterEnd >= 0 && ++afterEnd > 240 && !busy()) return "";
            const bool now = still();
            if (now && !wasStill) {
                if (std::string fault = checkBoard(); !fault.empty())
                    return fault + " after frame " + std::to_string(i);
                const bool stepsLeft =
                    logic().winCondition.userStep < logic().winCondition.getWinConditionStep();
                if (stepsLeft && !swipe()) return "no move on a running board";
            }
            wasStill = now && results == 0;
            step();
        }
        return "no end within " + std::to_string(kMaxFrames) + " frames";
    }
};

// A small level game of a few steps, or of a few seconds; the seed decides its board.
Json level(int64_t seed, bool timed = false) {
    Json l = AutoPlayer::makeLevel(seed, AutoPlayer::Shape::Small, AutoPlayer::Goal::Score);
    l["wincondition"]["step"] = timed ? 40 : 3;
    if (timed) l["wincondition"]["time"] = 5;
    return l;
}

struct FirstMove {
    int64_t seed = 0;
    int64_t frames = 0;   // from the swipe until the board is at rest again
    int64_t cascade = 0;  // the move's cascade level: 2 for a move whose candies fall once
};

// The first move of the seed's level: how long it animates and how deep it cascades.
FirstMove firstMove(int64_t seed) {
    Process p;
    p.start(level(seed));
    FirstMove out{seed, 0, 0};
    if (!p.settle() || !p.swipe()) return out;
    for (; out.frames < kMaxFrames; ++out.frames) {
        out.cascade = std::max(out.cascade, p.logic().successiveTime);
        if (out.frames > 0 && p.still()) break;
        p.step();
    }
    return out;
}

// The first seed from 1 on whose first move is plain (its candies fall once) or cascades.
FirstMove findMove(bool cascading) {
    for (int64_t seed = 1; seed <= 40; ++seed) {
        FirstMove m = firstMove(seed);
        if (m.frames > 0 && (m.cascade > 2) == cascading) return m;
    }
    return {};
}

struct Restarted {
    bool cascading;
    // The clock ends the game, so a clock held still by the move cut short shows in its end.
    bool timed;
};

void PrintTo(const Restarted& r, std::ostream* os) {
    *os << (r.cascading ? "cascade" : "plain move") << (r.timed ? ", timed" : "");
}

class GameRestartTest : public ::testing::TestWithParam<Restarted> {};

TEST_P(GameRestartTest, ANewStartAtAnyFrameOfAMoveLeavesNothingOfTheOldGame) {
    const FirstMove move = findMove(GetParam().cascading);
    ASSERT_GT(move.frames, 0) << "no level with such a first move";
    const Json lvl = level(move.seed, GetParam().timed);

    // What the start sends in a fresh process that remembers the same refill colours, sent at the same
    // engine frame so that the one-second tick falls alike.
    auto freshOutput = [&](uint64_t atFrame, const std::vector<int64_t>& colours) {
        Process fresh;
        while (fresh.world.frameCount() < atFrame) fresh.step();
        fresh.logic().candyRandList = colours;
        fresh.start(lvl);
        EXPECT_EQ(fresh.playToEnd(), "");
        EXPECT_EQ(fresh.results, 1);
        return fresh.output;
    };

    bool coloursCarried = false;
    for (bool exitFirst : {false, true})
        for (int64_t frame = 0; frame <= move.frames; ++frame) {
            SCOPED_TRACE("seed " + std::to_string(move.seed) + (exitFirst ? ", exit and start" : ", start") +
                         " at frame " + std::to_string(frame) + " of " + std::to_string(move.frames));
            Process p;
            p.start(lvl);
            ASSERT_TRUE(p.settle());
            ASSERT_TRUE(p.swipe());
            for (int64_t i = 0; i < frame; ++i) p.step();
            if (exitFirst) p.send(gc::optype::OPTYPE_EXIT_GAME);
            const uint64_t atFrame = p.world.frameCount();
            const std::vector<int64_t> colours = p.logic().candyRandList;
            coloursCarried = coloursCarried || !colours.empty();
            p.start(lvl);
            EXPECT_EQ(p.logic().candyRandList, colours);
            EXPECT_EQ(p.playToEnd(), "");
            EXPECT_EQ(p.results, 1);
            EXPECT_EQ(p.output, freshOutput(atFrame, colours));
            if (HasFailure()) return;
        }
    // Some restart came after the first move's refill, so its colours went on to the next game.
    EXPECT_TRUE(coloursCarried);
}

INSTANTIATE_TEST_SUITE_P(Moves, GameRestartTest,
                         ::testing::Values(Restarted{false, false}, Restarted{true, false},
                                           Restarted{false, true}, Restarted{true, true}),
                         [](const ::testing::TestParamInfo<Restarted>& info) {
                             return std::string(info.param.cascading ? "Cascade" : "PlainMove") +
                                    (info.param.timed ? "Timed" : "");
                         });

TEST(OddCandyTypesTest, ALevelWithCandiesOutsideTheColoursPlaysToItsEndOnBothScreens) {
    Json lvl = level(3);
    lvl["candylist"] = Json::array();
    for (auto [row, column, type] : {std::tuple{1, 1, 99}, {2, 3, -1}, {3, 5, 11}, {5, 2, 99}})
        lvl["candylist"].push_back(Json{{"row", row}, {"column", column}, {"type", type}, {"subtype", 1}});
    for (bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless screen" : "game screen");
        Process p(headless);
        p.start(lvl);
        ASSERT_TRUE(p.settle());
        EXPECT_EQ(p.playToEnd(), "");
        EXPECT_EQ(p.results, 1);
        EXPECT_EQ(p.swipes, 3);
    }
}

}  // namespace
}  // namespace zarvoroot::testing
