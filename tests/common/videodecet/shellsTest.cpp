/*
 * Tests the three shells that sit between the detector and the segmentation and detection
 * services. A shell is initialised with the frame size, which creates and sets up its service;
 * startNewUpdate then marks work as pending and Update runs the service on the frame. An answer is
 * converted, kept and clears the pending mark, while a run without an answer leaves the mark set,
 * so the next Update tries again. The fixture's ml() plays the services: tests set its answers
 * beforehand and read its call counts afterwards.
 */
#include <gtest/gtest.h>

#include "tests/common/videodecet/DetectFixture.h"
#include "zarvoroot/common/script/videodecet/androidcnnseg.h"
#include "zarvoroot/common/script/videodecet/defined.h"
#include "zarvoroot/common/script/videodecet/mldetection.h"
#include "zarvoroot/common/script/videodecet/mlseg.h"

namespace zarvoroot {
namespace {

using ShellTest = testing::DetectFixture;

// Brings any of the shells to the point where its next Update has work to do. The update is
// started last, once the shell has its size and service.
template <class Shell>
void markAndInit(Shell& shell, int w = 720, int h = 1280) {
    shell.SetCnnSegMark(true);
    shell.Init(w, h);
    shell.startNewUpdate();
}

TEST_F(ShellTest, FullBodyMaskIs128WideWithAnEvenHeightOfTheFramesAspect) {
    struct Case {
        int w, h, maskHeight;
    } cases[] = {{720, 1280, 226}, {1280, 720, 72}, {128, 128, 128}, {3, 2000, 85332}};
    for (const Case& c : cases) {
        androidcnnseg shell;
        shell.InitCnnSeg(c.w, c.h);
        ASSERT_NE(shell.cnnsegtexture, nullptr);
        EXPECT_EQ(shell.cnnsegtexture->width(), 128) << c.w << "x" << c.h;
        EXPECT_EQ(shell.cnnsegtexture->height(), c.maskHeight) << c.w << "x" << c.h;
    }
}

TEST_F(ShellTest, FullBodyInitialisationGivesTheServiceItsModelTypeAndSettings) {
    androidcnnseg shell;
    shell.SetType(defined::faceSegType::CNNSEG_FULL);
    shell.InitCnnSeg(720, 1280);
    const host::SegmentationCalls& calls = ml().segmentationCalls;
    EXPECT_TRUE(shell.IsInit());
    EXPECT_EQ(calls.type, 1);
    EXPECT_EQ(calls.initWidth, 720);
    EXPECT_EQ(calls.speedMode, 1);
    EXPECT_EQ(calls.threshold, -1);
    EXPECT_EQ(calls.modelPath, (world.folder() / "comm/documents/cnnseg/model/model_fix_crypt").string());
    ASSERT_NE(shell.tsPara, nullptr);
    EXPECT_EQ(shell.tsPara->width, 4);
    EXPECT_EQ(shell.tsPara->height, 4);
}

TEST_F(ShellTest, FailedInitialisationLeavesTheShellUninitialisedWithItsMaskTexture) {
    ml().segmentation.initStatus = defined::cnnsegFlag::LOAD_MODEL_BIN_FAILED;
    androidcnnseg shell;
    markAndInit(shell);
    EXPECT_FALSE(shell.IsInit());
    ASSERT_NE(shell.cnnsegtexture, nullptr);
    // The mask texture exists in spite of the failure, so Update has something to return, and it
    // does not run the service.
    EXPECT_EQ(shell.Update(frame(), 0.016), shell.cnnsegtexture);
    EXPECT_EQ(ml().segmentationCalls.runs, 0);
    ml().segmentation.initStatus = 0;
    shell.InitCnnSeg(720, 1280);
    EXPECT_TRUE(shell.IsInit());
    // The second attempt creates a new service instead of reusing the one that failed.
    EXPECT_EQ(ml().segmentationCalls.creates, 2);
}

TEST_F(ShellTest, FullBodyMaskRepointsTheSameTextureOncePerFrame) {
    androidcnnseg shell;
    markAndInit(shell);
    const auto texture = shell.cnnsegtexture;
    ml().segmentation.mask = mask(128, 226);
    EXPECT_EQ(shell.Update(frame(), 0.016), texture);
    // No new update was started in between, so this call returns the kept texture without a second
    // run or repoint.
    EXPECT_EQ(shell.Update(frame(), 0.016), texture);
    EXPECT_EQ(ml().segmentationCalls.runs, 1);
    EXPECT_EQ(texture->stream(), ml().segmentation.mask);
    EXPECT_EQ(texture->repoints(), 1);
}

TEST_F(ShellTest, FullBodyRunsOnItsConstantStreamWithoutAFrameAndStaysPendingWithoutAnswer) {
    androidcnnseg shell;
    markAndInit(shell);
    shell.Update(nullptr, 0.016);
    EXPECT_EQ(ml().segmentationCalls.runs, 1);
    // The service was run, but with a stream in place of the absent frame, so it never sees a null
    // one.
    EXPECT_EQ(ml().segmentationCalls.runsWithoutFrame, 0);
    // No mask has been set yet, so the run has no answer and the work stays pending for the next
    // call.
    EXPECT_TRUE(shell.newupd);
    ml().segmentation.mask = mask(128, 226);
    shell.Update(nullptr, 0.016);
    EXPECT_FALSE(shell.newupd);
}

TEST_F(ShellTest, ResizingToAnotherSizeUninitialisesASegmentationShell) {
    androidcnnseg body;
    mlseg hair;
    markAndInit(body);
    markAndInit(hair);
    // The size is the one given at Init, so nothing is torn down.
    body.OnResizeView(720, 1280);
    hair.OnResizeView(720, 1280);
    EXPECT_TRUE(body.IsInit());
    EXPECT_TRUE(hair.IsInit());
    body.OnResizeView(1280, 720);
    hair.OnResizeView(1280, 720);
    EXPECT_FALSE(body.IsInit());
    // The body shell gives up its service on a new size, while the hair shell keeps the service
    // and only has to be initialised again.
    EXPECT_EQ(body.service, nullptr);
    EXPECT_FALSE(hair.IsInit());
    EXPECT_NE(hair.service, nullptr);
}

TEST_F(ShellTest, HairMaskStartsAsABlack32By1PictureWithNoBoxes) {
    mlseg hair;
    hair.SetType(defined::faceSegType::CNNSEG_FULL_HAIR);
    hair.InitCnnSeg(720, 1280);
    EXPECT_EQ(hair.type, 8);
    ASSERT_NE(hair.cnnsegtexture, nullptr);
    EXPECT_EQ(hair.cnnsegtexture->width(), 32);
    EXPECT_EQ(hair.cnnsegtexture->height(), 1);
    EXPECT_EQ(hair.cnnsegtexture->stream()->pixels, std::vector<uint8_t>(32, 0));
    ASSERT_TRUE(hair.cnnsegbox.has_value());
    // The box list is present but empty before the first run; a run without an answer makes it
    // absent.
    EXPECT_TRUE(hair.cnnsegbox->empty());
    EXPECT_EQ(ml().mlCalls(8).inits, 1);
}

TEST_F(ShellTest, HairBoxesAreInDeviceCoordinatesOfTheMask) {
    mlseg hair;
    hair.SetType(defined::faceSegType::CNNSEG_FULL_HAIR);
    markAndInit(hair);
    detector.landmarks = engine::Vec2Array(106, engine::Vec2(1, 2));
    // Points come in pairs of corner and size. The first box spans x 32 to 64 and y 64 to 128 of
    // the 128 by 256 mask, so x runs from -0.5 to 0 and y from 0 to 0.5. The result lists the
    // minimum x and y, then the maximum.
    ml().ml(8).answer = engine::Vec2Array{{32, 64}, {32, 64}, {0, 0}, {128, 256}};
    ml().ml(8).mask = mask(128, 256);
    const auto result = hair.Update(frame(), 0.016);
    ASSERT_TRUE(result && result->boxes);
    ASSERT_EQ(result->boxes->size(), 2u);
    EXPECT_EQ((*result->boxes)[0], engine::Vec4(-0.5f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ((*result->boxes)[1], engine::Vec4(-1, -1, 1, 1));
    EXPECT_EQ(result->texture->stream(), ml().ml(8).mask);
    EXPECT_EQ(hair.width, 128);
    EXPECT_EQ(ml().mlCalls(8).lastLandmarkCount, 106u);
}

TEST_F(ShellTest, AHairRunWithoutEitherAnswerMakesTheBoxListAbsent) {
    mlseg hair;
    hair.SetType(defined::faceSegType::CNNSEG_FULL_HAIR);
    markAndInit(hair);
    // An empty point list counts as no answer, and no mask is set either, so the picture stays the
    // 32 wide one from the initialisation.
    ml().ml(8).answer = engine::Vec2Array{};
    const auto result = hair.Update(frame(), 0.016);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->boxes.has_value());
    EXPECT_TRUE(hair.newupd);
    EXPECT_EQ(result->texture->width(), 32);
}

TEST_F(ShellTest, OnWindowsTheServicesAreToldWhereTheirModelsLie) {
    // The platform has to be set first, because the model folder is passed on during
    // initialisation.
    world.setPlatform(engine::Platform::Windows);
    mlseg hair;
    hair.SetType(defined::faceSegType::CNNSEG_FULL_HAIR);
    hair.InitCnnSeg(720, 1280);
    mldetection iris;
    iris.SetType(defined::detectType::IrisDetection);
    iris.InitCnnDetection(720, 1280);
    const std::string folder = (world.folder() / "comm/documents/qirmodel/").string();
    EXPECT_EQ(ml().mlCalls(8).modelPaths, std::vector<std::string>{folder});
    EXPECT_EQ(ml().mlCalls(6).modelPaths, std::vector<std::string>{folder});
}

TEST_F(ShellTest, DetectionPointsAreNormalisedExceptTheHandClassification) {
    struct Case {
        int type;
        engine::Vec2 expected;
    } cases[] = {{defined::detectType::IrisDetection, {0, 0}},
                 {defined::detectType::HandRecognition, {0, 0}},
                 {defined::detectType::HandClassify, {360, 640}}};
    // All three get the centre of a 720 by 1280 frame: two turn it into (0, 0), and the hand
    // classification passes its numbers through unchanged.
    for (const Case& c : cases) {
        mldetection shell;
        shell.SetType(c.type);
        markAndInit(shell);
        // The service counts its types from 0 at DetectTypeBegin, so the shell's type has to be
        // shifted by it.
        const int serviceType = c.type - defined::detectType::DetectTypeBegin;
        ml().ml(serviceType).answer = engine::Vec2Array{{360, 640}};
        const auto points = shell.Update(frame(), 0.016);
        ASSERT_TRUE(points.has_value()) << c.type;
        EXPECT_EQ((*points)[0], c.expected) << c.type;
        EXPECT_EQ(ml().mlCalls(serviceType).inits, 1) << c.type;
    }
}

TEST_F(ShellTest, DetectionWithoutFrameOrAnswerKeepsTheLastResultAndStaysPending) {
    mldetection shell;
    shell.SetType(defined::detectType::IrisDetection);
    markAndInit(shell);
    // Without a frame the service is not run at all, unlike the full body shell, which uses its
    // own stream.
    EXPECT_EQ(shell.Update(nullptr, 0.016), std::nullopt);
    EXPECT_TRUE(logged("detectservice:_Update NO ts", engine::LogLevel::Warning));
    EXPECT_EQ(shell.Update(frame(), 0.016), std::nullopt);
    EXPECT_TRUE(shell.newupd);
    ml().ml(6).answer = engine::Vec2Array{{0, 0}};
    EXPECT_EQ(shell.Update(frame(), 0.016), (engine::Vec2Array{{-1, 1}}));
    ml().ml(6).answer.reset();
    // The answer above cleared the pending mark, so another run has to be asked for.
    shell.startNewUpdate();
    EXPECT_EQ(shell.Update(frame(), 0.016), (engine::Vec2Array{{-1, 1}}));
    // Runs two to four count; the call without a frame does not.
    EXPECT_EQ(ml().mlCalls(6).runs, 3);
}

TEST_F(ShellTest, DetectionInitFailureIsLoggedWithItsStatus) {
    // The fake service of type 4 is the one that HandRecognition uses, so its failure reaches this
    // shell.
    ml().ml(4).initStatus = defined::iris_detect_flag::LOAD_MODEL_FAILED;
    mldetection shell;
    shell.SetType(defined::detectType::HandRecognition);
    shell.InitCnnDetection(720, 1280);
    EXPECT_FALSE(shell.IsInit());
    EXPECT_TRUE(logged("detection:Init fail r=3", engine::LogLevel::Error));
}

TEST_F(ShellTest, DetectionResizeIsLoggedAndKeepsTheShellInitialised) {
    mldetection shell;
    shell.SetType(defined::detectType::IrisDetection);
    markAndInit(shell);
    shell.OnResizeView(1280, 720);
    EXPECT_TRUE(logged("detectservice (720,1280)->(1280,720)", engine::LogLevel::Info));
    EXPECT_TRUE(shell.IsInit());
    // The new size is used for the conversion: (640, 360) is the centre of 1280 by 720, whereas
    // the old 720 by 1280 would give about (0.78, 0.44).
    ml().ml(6).answer = engine::Vec2Array{{640, 360}};
    EXPECT_EQ(shell.Update(frame(), 0.016), (engine::Vec2Array{{0, 0}}));
}

TEST_F(ShellTest, WithoutTheServiceKindEveryShellIsInert) {
    ml().segmentation.available = false;
    ml().mlAvailable = false;
    androidcnnseg body;
    mlseg hair;
    mldetection iris;
    markAndInit(body);
    markAndInit(hair);
    markAndInit(iris);
    // No mask texture is made when the service cannot be created, in contrast to a service that
    // exists but fails to initialise.
    EXPECT_EQ(body.Update(frame(), 0.016), nullptr);
    EXPECT_EQ(hair.Update(frame(), 0.016), std::nullopt);
    EXPECT_EQ(iris.Update(frame(), 0.016), std::nullopt);
    EXPECT_FALSE(body.IsInit() || hair.IsInit() || iris.IsInit());
    EXPECT_TRUE(logged("detection=nil; DetectShell=nil", engine::LogLevel::Error));
}

TEST_F(ShellTest, AFrameWithoutAreaIsNotInitialisedFor) {
    for (auto [w, h] : {std::pair{0, 1280}, std::pair{720, 0}, std::pair{-4, 4}}) {
        androidcnnseg body;
        mlseg hair;
        mldetection iris;
        body.InitCnnSeg(w, h);
        hair.InitCnnSeg(w, h);
        iris.InitCnnDetection(w, h);
        EXPECT_FALSE(body.IsInit() || hair.IsInit() || iris.IsInit());
        EXPECT_EQ(body.cnnsegtexture, nullptr);
    }
    // The size is checked before a service is created, so neither an initialisation nor a creation
    // is counted.
    EXPECT_EQ(ml().segmentationCalls.inits, 0);
    EXPECT_EQ(ml().mlCreates, 0);
}

}  // namespace
}  // namespace zarvoroot
