#include "platform/engine/input/CameraCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(CameraCaptureTest, AConnectedDeviceDeliversItsFramesInOrderAndKeepsTheLast) {
    CameraDevices devices;
    CameraCapture absent(devices);
    EXPECT_FALSE(absent.open(0, {720, 1280}));
    EXPECT_FALSE(absent.hasNewFrame());
    EXPECT_EQ(absent.readFrame(), nullptr);

    devices.connect(0);
    auto a = std::make_shared<ImageStream>(ImageStream::filled(4, 2, PixelFormat::Yuv420, 1));
    auto b = std::make_shared<ImageStream>(ImageStream::filled(4, 2, PixelFormat::Yuv420, 2));
    devices.pushFrame(0, a);
    devices.pushFrame(0, b);
    CameraCapture capture(devices);
    EXPECT_TRUE(capture.open(0, {720, 1280}));
    EXPECT_EQ(capture.resolution(), Vec2(720, 1280));
    EXPECT_TRUE(capture.hasNewFrame());
    EXPECT_EQ(capture.readFrame(), a);
    EXPECT_EQ(capture.readFrame(), b);
    EXPECT_FALSE(capture.hasNewFrame());
    EXPECT_EQ(capture.readFrame(), b);
    EXPECT_EQ(devices.opens(), 2);
}

}  // namespace
}  // namespace engine
