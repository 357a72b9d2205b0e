// One runner playing a chain of parts: straight and curved moves, and each part ending by its
// animation or its move, whichever comes first, with only that callback.
#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "game/screen/ScreenFixture.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot::testing {
namespace {

// Both callbacks of a part write to `log`, so the order and prefix of its lines tell which event
// ended which part. The expected frame counts rest on kArtFrame being an eighth of a second: at
// speed 300 one frame covers 37.5.
class GameMultiplePartShowTest : public ScreenTest {
  protected:
    GameMultiplePartShowTest() : ScreenTest(bannerArt()) {}
    // Without `to` the part has no end point, and with the default speed of 0 it stands still even
    // if it has one. The callbacks capture `name` by value because they run after this call has
    // returned.
    GameAniInfo part(std::string name, bool loop, engine::Vec3 from, std::optional<engine::Vec3> to = {},
                     double speed = 0, bool curve = false) {
        GameAniInfo p;
        p.aniName = name;
        p.loop = loop;
        p.startPosition = from;
        p.targetposition = to;
        p.speed = speed;
        p.curveMove = curve;
        p.aniFinishCallback = [this, name] { log.push_back("ani " + name); };
        p.moveFinishCallback = [this, name] { log.push_back("move " + name); };
        return p;
    }
    // Frames until the log grows, at most `limit`.
    int framesUntilLog(int limit) {
        // Only growth after this point counts, so lines left by earlier events do not matter. A
        // line written in the first update gives 1, and -1 means that nothing ended within the
        // limit.
        const size_t before = log.size();
        for (int i = 1; i <= limit; ++i) {
            runner.update(kArtFrame);
            if (log.size() > before) return i;
        }
        return -1;
    }

    GameMultiplePartShow runner;
    std::vector<std::string> log;
};

// reward_2 loops, so only its move can end it, and with start and end equal that happens inside
// start() itself. The chain then goes on to reward_1, which has no end point and ends by its
// animation in the second frame. An empty chain is refused with false.
TEST_F(GameMultiplePartShowTest, APartAlreadyAtItsEndEndsByItsMoveBeforeItsAnimationPlays) {
    const engine::Vec3 at(30, 40, 0);
    EXPECT_FALSE(runner.start({}));
    EXPECT_TRUE(runner.start({part("reward_2", true, at, at, 100), part("reward_1", false, at)}));
    EXPECT_EQ(log, std::vector<std::string>{"move reward_2"});
    EXPECT_EQ(runner.currentAniInfo()->aniName, "reward_1");
    EXPECT_EQ(runner.sprite().nowAnimationName, "reward_1");
    EXPECT_EQ(framesUntilLog(5), 2);
    EXPECT_EQ(log.back(), "ani reward_1");
    EXPECT_TRUE(runner.isIdle());
    EXPECT_FALSE(runner.currentAniInfo());
}

// The slope counts, not the direction of travel: (10, 10) and (-10, -10) both give pi/4. A
// vertical line keeps its sign, and a missing end or one equal to the start gives 0 instead of an
// undefined slope.
TEST_F(GameMultiplePartShowTest, TheAngleIsThatOfTheLineThroughBothPoints) {
    const double pi = std::numbers::pi;
    const engine::Vec3 o(0.0f);
    const std::vector<std::pair<std::optional<engine::Vec3>, double>> cases = {
        {engine::Vec3(10, 10, 0), pi / 4}, {engine::Vec3(-10, -10, 0), pi / 4},
        {engine::Vec3(0, 5, 0), pi / 2},   {engine::Vec3(0, -5, 0), -pi / 2},
        {engine::Vec3(0.0f), 0},           {std::nullopt, 0}};
    for (const auto& [end, angle] : cases) EXPECT_NEAR(GameMultiplePartShow::getAngle(o, end), angle, 1e-6);
}

TEST_F(GameMultiplePartShowTest, APartWithoutSpeedStandsButIsStillTurnedTowardItsEnd) {
    GameAniInfo p = part("reward_1", false, engine::Vec3(0.0f), engine::Vec3(10, 10, 0));
    // part() leaves `rotation` at its default, so the turn has to be asked for here.
    p.rotation = true;
    runner.start({p});
    EXPECT_FALSE(runner.moving());
    EXPECT_NEAR(glm::roll(runner.sprite().GetLocalRotation()), std::numbers::pi / 4, 1e-5);
    runner.update(kArtFrame);
    EXPECT_EQ(runner.position(), engine::Vec3(0.0f));
}

// The straight length is about 0.71, which at speed 100 takes 0.007 s, far less than one frame.
// The thirteen steps therefore do not come from length over speed, as the count of a longer curve
// does.
TEST_F(GameMultiplePartShowTest, ACurveShorterThanAPixelEndsAtItsThirteenthStep) {
    runner.start({part("reward_2", true, engine::Vec3(0.0f), engine::Vec3(0.5f, 0.5f, 0), 100, true)});
    EXPECT_EQ(framesUntilLog(20), 13);
    EXPECT_EQ(log, std::vector<std::string>{"move reward_2"});
    EXPECT_EQ(runner.position(), engine::Vec3(0.5f, 0.5f, 0));
}

// 400 units at speed 400 last 1 s, or eight frames. The first frame still draws the start and the
// second draws t = 0.125, which leaves six until the end is reached and reported.
TEST_F(GameMultiplePartShowTest, ACurveDrawsThePointBeforeEachStepAndLastsItsStraightLengthOverSpeed) {
    const engine::Vec3 from(-200, 0, 0), to(200, 0, 0);
    runner.start({part("reward_2", true, from, to, 400, true)});
    runner.update(kArtFrame);
    EXPECT_EQ(runner.position(), from);
    runner.update(kArtFrame);
    EXPECT_EQ(runner.position(), calculateBezierPointForQuadratic(0.125, from, vec3(2, 10, 0), to));
    EXPECT_EQ(framesUntilLog(20), 6);
    EXPECT_EQ(runner.position(), to);
}

// Steps of 37.5 would give 37.5, 75 and 112.5, so the third frame would pass 100 and is cut back
// to it.
TEST_F(GameMultiplePartShowTest, AStraightPartStopsExactlyOnItsEndInTheFrameItWouldPassIt) {
    runner.start({part("reward_2", true, engine::Vec3(0.0f), engine::Vec3(100, 0, 0), 300)});
    runner.update(kArtFrame);
    EXPECT_EQ(runner.position(), engine::Vec3(37.5f, 0, 0));
    EXPECT_EQ(framesUntilLog(5), 2);
    EXPECT_EQ(runner.position(), engine::Vec3(100, 0, 0));
    EXPECT_EQ(runner.rootNode().GetLocalPosition(), engine::Vec3(100, 0, 0));
    EXPECT_EQ(log, std::vector<std::string>{"move reward_2"});
    EXPECT_TRUE(runner.isIdle());
}

TEST_F(GameMultiplePartShowTest, AnAnimationThatEndsDuringTheMoveEndsThePartWithoutTheMoveCallback) {
    runner.start({part("reward_1", false, engine::Vec3(0.0f), engine::Vec3(100, 0, 0), 100)});
    // A finish that names another animation than the part's own must not end the part.
    runner.animationFinish("bigrays");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(runner.isIdle());
    EXPECT_EQ(framesUntilLog(5), 2);
    EXPECT_EQ(log, std::vector<std::string>{"ani reward_1"});
    const engine::Vec3 stopped = runner.position();
    // The whole move would take 1 s, eight frames. Twenty more are well past that, so a move still
    // running underneath would show as a changed position or a late log line.
    for (int i = 0; i < 20; ++i) runner.update(kArtFrame);
    EXPECT_TRUE(runner.isIdle());
    EXPECT_FALSE(runner.moving());
    EXPECT_EQ(runner.position(), stopped);
    EXPECT_EQ(log.size(), 1u);
}

// The first chain loops without an end point and would never finish by itself. The second start()
// drops it without a callback, so only bigrays3 is logged.
TEST_F(GameMultiplePartShowTest, StartReplacesAPlayingChainAndHideStopsWithoutCallbacks) {
    runner.start({part("bigrays2", true, engine::Vec3(0.0f))});
    runner.start({part("bigrays3", false, engine::Vec3(5, 5, 0))});
    EXPECT_EQ(framesUntilLog(5), 2);
    EXPECT_EQ(log, std::vector<std::string>{"ani bigrays3"});
    runner.start({part("reward_2", true, engine::Vec3(0.0f), engine::Vec3(100, 0, 0), 10)});
    runner.hide();
    EXPECT_TRUE(runner.isIdle());
    EXPECT_FALSE(runner.sprite().isshow);
    EXPECT_EQ(framesUntilLog(5), -1);
}

}  // namespace
}  // namespace zarvoroot::testing
