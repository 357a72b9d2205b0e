/*
 * Checks which detector videodecet::Require hands out for each platform and module name. Each test
 * sets the platform on its own engine::World, calls Require and looks at the concrete type or at
 * g_videodetect. The choice outlives a single call, so the order of platform change, camera
 * connection, Require and Release decides what a test sees.
 */
#include "zarvoroot/common/script/videodecet/videodecet.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/androidvideodetect.h"
#include "zarvoroot/common/script/videodecet/windowsvideodetect_camera.h"
#include "zarvoroot/common/script/videodecet/windowsvideodetect_file.h"

namespace zarvoroot {
namespace {

class videodecetTest : public ::testing::Test {
  protected:
    // The destructor body runs before the members are destroyed, so the detector is released while
    // world still exists, and the next test chooses afresh.
    ~videodecetTest() override { videodecet::Release(); }
    engine::World world;
};

TEST_F(videodecetTest, BothModuleNamesGiveTheSameDetectorChosenOnce) {
    world.setPlatform(engine::Platform::Android);
    basevideodetect* d = videodecet::Require("videodecet");
    ASSERT_NE(dynamic_cast<androidvideodetect*>(d), nullptr);
    EXPECT_EQ(videodecet::Require("videodecet.videodecet"), d);
    EXPECT_EQ(g_videodetect, d);
    // The first choice sticks: a platform that would give no detector on its own still gets the
    // Android one until Release.
    world.setPlatform(engine::Platform::Other);
    EXPECT_EQ(videodecet::Require("videodecet"), d);
    EXPECT_EQ(videodecet::Require("videodecet.android"), nullptr);
    videodecet::Release();
    EXPECT_EQ(g_videodetect, nullptr);
}

TEST_F(videodecetTest, WindowsWithoutACameraReplaysTheRecordingAfterOneTry) {
    world.setPlatform(engine::Platform::Windows);
    EXPECT_NE(dynamic_cast<windowsvideodetect_file*>(videodecet::Require("videodecet")), nullptr);
    EXPECT_EQ(world.cameras().opens(), 1);
    // Connected too late: the failed try is remembered, so the count of opens stays at 1.
    world.cameras().connect(0);
    EXPECT_NE(dynamic_cast<windowsvideodetect_file*>(videodecet::Require("videodecet")), nullptr);
    EXPECT_EQ(world.cameras().opens(), 1);
}

TEST_F(videodecetTest, WindowsWithACameraTakesTheWebcamDetector) {
    world.setPlatform(engine::Platform::Windows);
    world.cameras().connect(0);
    EXPECT_NE(dynamic_cast<windowsvideodetect_camera*>(videodecet::Require("videodecet.videodecet")),
              nullptr);
}

TEST_F(videodecetTest, OtherPlatformsHaveNoDetector) {
    world.setPlatform(engine::Platform::Other);
    EXPECT_EQ(videodecet::Require("videodecet"), nullptr);
    EXPECT_EQ(g_videodetect, nullptr);
}

}  // namespace
}  // namespace zarvoroot
