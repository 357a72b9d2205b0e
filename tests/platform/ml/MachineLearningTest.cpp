#include "platform/host/ml/MachineLearning.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/host/ml/MlService.h"
#include "platform/host/ml/SegmentationService.h"

namespace host {
namespace {

TEST(ImageStreamTest, SizesFollowTheLayout) {
    using engine::ImageStream;
    using engine::PixelFormat;
    EXPECT_EQ(ImageStream::byteCount(4, 2, PixelFormat::Luminance8), 8u);
    EXPECT_EQ(ImageStream::byteCount(4, 2, PixelFormat::Rgba8), 32u);
    EXPECT_EQ(ImageStream::byteCount(4, 2, PixelFormat::Yuv420), 12u);
    EXPECT_EQ(ImageStream::byteCount(3, 3, PixelFormat::Yuv420), 17u);
    EXPECT_EQ(ImageStream::byteCount(0, 2, PixelFormat::Rgba8), 0u);
    EXPECT_EQ(ImageStream::filled(-1, 2, PixelFormat::Rgba8, 1).pixels.size(), 0u);
}

TEST(MachineLearningTest, ServicesAnswerAsScriptedAndCountWhatTheyAreAsked) {
    engine::World world;
    MachineLearning& ml = world.machineLearning();
    auto seg = ml.createSegmentation();
    ASSERT_NE(seg, nullptr);
    EXPECT_EQ(seg->GetConstantStream(128, 226, 0)->pixels.size(), 128u * 226u);
    EXPECT_EQ(seg->GetConstantStream(1 << 20, 1 << 20, 0), nullptr);
    EXPECT_EQ(seg->Run(nullptr), nullptr);
    EXPECT_EQ(ml.segmentationCalls.runsWithoutFrame, 1);

    auto service = ml.createMl();
    service->SetType(6);
    ml.ml(6).answer = engine::Vec2Array{{1, 2}};
    EXPECT_EQ(service->Run(engine::Vec2Array(3), nullptr), ml.ml(6).answer);
    EXPECT_EQ(ml.mlCalls(6).lastLandmarkCount, 3u);
    EXPECT_EQ(ml.mlCreates, 1);

    ml.segmentation.available = false;
    ml.mlAvailable = false;
    EXPECT_EQ(ml.createSegmentation(), nullptr);
    EXPECT_EQ(ml.createMl(), nullptr);
}

TEST(MachineLearningTest, FaceAnalysisFindsAtMostItsMostFaces) {
    engine::World world;
    FaceAnalysis& faces = world.machineLearning().faceAnalysis();
    faces.faces.resize(5);
    faces.Run(nullptr);
    EXPECT_EQ(faces.FaceCount(), 1);
    faces.SetMaxFaces(3);
    faces.Run(nullptr);
    EXPECT_EQ(faces.FaceCount(), 3);
    EXPECT_EQ(faces.runs(), 2);
}

}  // namespace
}  // namespace host
