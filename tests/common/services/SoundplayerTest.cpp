/*
 * Checks soundplayer against a host whose sound service records each call, so most tests compare
 * the list of recorded operations with the one they expect. Playback hangs on one flag, isplay:
 * while it is false the control methods return before they reach the host. The volume levels are
 * static and shared by all players, which is why the fixture clears them around each test. With
 * the platform set to Windows no host player exists, and the same methods simulate playback
 * through log lines, a random end and a counting level.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/soundplayer.h"

using namespace zarvoroot;

namespace {

class Sound : public ::testing::Test {
  protected:
    void SetUp() override {
        soundplayer::resetLevels();
        world.setHost(&app);
    }
    // The levels outlive both the player and the world, so a value left here would reach whichever
    // test runs next in the process.
    void TearDown() override { soundplayer::resetLevels(); }
    // Keeps the operation names only; a test that cares about arguments reads calls() itself.
    std::vector<std::string> ops() {
        std::vector<std::string> out;
        for (const auto& c : app.sound().calls()) out.push_back(c.op);
        return out;
    }
    engine::World world;
    host::GameApp app;
};

using Ops = std::vector<std::string>;

TEST_F(Sound, StoppedSoundMakesNoHostCall) {
    soundplayer s;
    ASSERT_NE(s.player, nullptr);
    s.StopSound();
    s.PauseSound();
    s.ResumeSound();
    s.FadingSound(1, 0.1);
    EXPECT_FALSE(s.isPlaying());
    // Constructing the player is itself a host call, so every expected list starts with "create".
    EXPECT_EQ(ops(), Ops{"create"});
}

TEST_F(Sound, PlayOnlyWhenStopped) {
    soundplayer s;
    EXPECT_TRUE(s.LoadSound("docs:sound/pop.mp3"));
    s.PlaySound(2);
    // Dropped because the flag is already set: the loop count stays 2 and is not replaced by 0.
    s.PlaySound(0);
    EXPECT_TRUE(s.isplay);
    EXPECT_EQ(s.player->loop(), 2);
    s.StopSound();
    s.StopSound();
    s.PlaySound(0);
    EXPECT_EQ(ops(), (Ops{"create", "LoadSound", "PlaySound", "StopSound", "PlaySound"}));
    EXPECT_EQ(app.sound().calls()[1].text, "docs:sound/pop.mp3");
}

TEST_F(Sound, LoadGivesTheHostsAnswer) {
    soundplayer s;
    s.player->setLoadResult(false);
    EXPECT_FALSE(s.LoadSound("docs:missing.mp3"));
}

TEST_F(Sound, PauseResumeAndFadeKeepTheSoundPlaying) {
    soundplayer s;
    s.LoadSound("docs:a.mp3");
    s.PlaySound(0);
    s.PauseSound();
    EXPECT_TRUE(s.isPlaying());
    s.ResumeSound();
    s.FadingSound(0.8, -0.05);
    EXPECT_TRUE(s.isplay);
    // isPlaying appears once, for the method call; reading the isplay field asks the host nothing.
    EXPECT_EQ(ops(), (Ops{"create", "LoadSound", "PlaySound", "PauseSound", "isPlaying", "ResumeSound",
                          "FadingSound"}));
    const auto& fade = app.sound().calls().back();
    EXPECT_EQ(fade.a, 0.8);
    EXPECT_EQ(fade.b, -0.05);
}

TEST_F(Sound, TheHostEndsPlaybackAndIsNotAskedAgain) {
    soundplayer s;
    s.LoadSound("docs:a.mp3");
    s.PlaySound(1);
    EXPECT_TRUE(s.isPlaying());
    s.player->finish();
    // This query learns of the end from the host and clears the flag. The next query and StopSound
    // are answered from the flag, which leaves two isPlaying entries and no StopSound.
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FALSE(s.isPlaying());
    s.StopSound();
    EXPECT_EQ(ops(), (Ops{"create", "LoadSound", "PlaySound", "isPlaying", "isPlaying"}));
}

TEST_F(Sound, LevelsComeFromTheHost) {
    app.sound().setSoundLevel(0, 0.25);
    app.sound().setSoundLevel(1, 0.75);
    EXPECT_EQ(soundplayer::GetCachedVolume(), 0.0);
    EXPECT_EQ(soundplayer::GetVolume(), 0.25);
    // GetVolume passes the host's level through without storing it; ResetVolume is what fills the
    // cached value.
    EXPECT_EQ(soundplayer::GetCachedVolume(), 0.0);
    soundplayer::ResetVolume();
    EXPECT_EQ(soundplayer::GetCachedVolume(), 0.25);
    EXPECT_EQ(app.sound().calls().back().a, 0);
}

TEST_F(Sound, WindowsSimulatesWithLogLines) {
    world.setPlatform(engine::Platform::Windows);
    soundplayer s;
    EXPECT_EQ(s.player, nullptr);
    EXPECT_TRUE(s.LoadSound("docs:a.mp3"));
    s.PlaySound(0);
    s.PlaySound(0);
    s.PauseSound();
    s.ResumeSound();
    s.FadingSound(1, 1);
    s.StopSound();
    s.StopSound();
    std::vector<std::string> lines;
    for (const auto& l : world.log().lines()) lines.push_back(l.text);
    // The second play and the second stop are dropped by the flag, while pausing, resuming and
    // fading leave no line at all.
    EXPECT_EQ(lines, (std::vector<std::string>{"load sound docs:a.mp3", "play sound", "stop sound"}));
    EXPECT_TRUE(app.sound().calls().empty());
}

TEST_F(Sound, WindowsPlaybackEndsAtRandomAndStaysEnded) {
    world.setPlatform(engine::Platform::Windows);
    // A fixed seed makes the random end fall at the same query in each run; the bound in the loop
    // keeps a player that never ends from hanging the test.
    seedRandom(7);
    soundplayer s;
    s.PlaySound(0);
    int queries = 0;
    while (s.isPlaying() && queries < 100000) ++queries;
    EXPECT_GT(queries, 0);
    EXPECT_LT(queries, 100000);
    EXPECT_FALSE(s.isplay);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(Sound, WindowsLevelRisesAndStartsOver) {
    world.setPlatform(engine::Platform::Windows);
    EXPECT_EQ(soundplayer::GetCachedVolume(), 0.0);
    EXPECT_DOUBLE_EQ(soundplayer::GetVolume(), 0.001);
    EXPECT_DOUBLE_EQ(soundplayer::GetVolume(), 0.002);
    double v = 0;
    // Each call adds 0.001, so call 1000 arrives at about 1.0. Rounding in the repeated sum leaves
    // it just above 1.0, and the following call starts over at 0.001.
    for (int call = 3; call <= 1000; ++call) v = soundplayer::GetVolume();
    EXPECT_GT(v, 1.0);
    EXPECT_DOUBLE_EQ(soundplayer::GetVolume(), 0.001);
    soundplayer::ResetVolume();
    // ResetVolume takes a step of its own, from 0.001 to 0.002, and stores that.
    EXPECT_DOUBLE_EQ(soundplayer::GetCachedVolume(), 0.002);
    EXPECT_TRUE(app.sound().calls().empty());
}

}  // namespace
