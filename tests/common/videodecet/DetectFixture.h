#pragma once
// A fresh world with scripted machine-learning services, and a detector stand-in whose pixel landmarks
// the shells read.
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/World.h"
#include "platform/host/ml/MachineLearning.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"
#include "zarvoroot/common/script/videodecet/cnnsegg.h"

namespace zarvoroot::testing {

class LandmarkDetector : public basevideodetect {
  public:
    std::optional<engine::Vec2Array> GetPixelFacekeypointArray() override { return landmarks; }
    engine::Vec2Array landmarks;
};

class DetectFixture : public ::testing::Test {
  protected:
    DetectFixture() {
        g_videodetect = &detector;
        g_cnnsegg = &single;
    }
    ~DetectFixture() override {
        g_videodetect = nullptr;
        g_cnnsegg = nullptr;
    }

    host::MachineLearning& ml() { return world.machineLearning(); }
    bool logged(const std::string& text, engine::LogLevel level) { return world.log().contains(text, level); }
    static engine::ImageStreamPtr frame(int w = 720, int h = 1280) {
        return std::make_shared<engine::ImageStream>(
            engine::ImageStream::filled(w, h, engine::PixelFormat::Yuv420, 16));
    }
    static engine::ImageStreamPtr mask(int w, int h) {
        return std::make_shared<engine::ImageStream>(
            engine::ImageStream::filled(w, h, engine::PixelFormat::Luminance8, 255));
    }

    engine::World world;
    LandmarkDetector detector;
    // The process's single full-body front.
    cnnsegg single;
};

}  // namespace zarvoroot::testing
