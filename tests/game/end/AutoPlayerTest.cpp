/*
 * Starts 50 seeded levels one after another in a single booted game, lets an automatic player take
 * each to its end, and checks that the reported result agrees with the controller. The tallies of
 * wins and losses run across the loops, so the closing checks judge the whole set.
 */
#include "support/AutoPlayer.h"

#include "EndFixture.h"

namespace zarvoroot::testing {
namespace {

using Shape = AutoPlayer::Shape;
using Goal = AutoPlayer::Goal;

class AutoPlayerTest : public EndGameTest {};

TEST_F(AutoPlayerTest, FinishesSeededLevelsOfEveryShapeAndGoal) {
    const Shape shapes[] = {Shape::Full, Shape::Small, Shape::Holes, Shape::Turntables, Shape::Obstacles};
    const Goal goals[] = {Goal::Score, Goal::Collect, Goal::Obstacle, Goal::Grass, Goal::Box};
    int won = 0, lost = 0;
    for (int64_t seed : {11, 23}) {
        for (Shape shape : shapes)
            for (Goal goal : goals) {
                std::string name = std::string(AutoPlayer::name(shape)) + "/" + AutoPlayer::name(goal) + "/" +
                                   std::to_string(seed);
                SCOPED_TRACE(name);
                // The levels share this host and screen, so calls recorded during the level before
                // are dropped first.
                host.clear();
                screen->clearCalls();
                start(AutoPlayer::makeLevel(seed, shape, goal));
                AutoPlayer player(world, host, logic(), *screen);
                AutoPlayer::Outcome out = player.playToEnd();
                EXPECT_EQ(out.stuck, "");
                EXPECT_EQ(out.results, 1);
                EXPECT_EQ(logic().gameState, gameState::GAME_STATE_GAME_OVER);
                // A pass of 2 means won and 1 lost, compared with the controller's own win
                // condition.
                EXPECT_EQ(out.pass, logic().winCondition.isWin() ? 2 : 1);
                EXPECT_GT(out.swipes, 0);
                (out.pass == 2 ? won : lost)++;
            }
    }
    // Both ends occur among the levels.
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

}  // namespace
}  // namespace zarvoroot::testing
