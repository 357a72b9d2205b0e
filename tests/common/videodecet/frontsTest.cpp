/*
 * Tests the single fronts without the registry: when they run their service, when they reuse a
 * result, and which judges they ask. A front needs its mark, then Initialize, then Update; the
 * first read after Update runs the service and later reads share that result, while RunSeg runs it
 * again if a judge says yes. The last tests follow the one front that cnnseg hands out through the
 * global g_cnnsegg, including its passage from one World to the next.
 */
#include <gtest/gtest.h>

#include "tests/common/videodecet/DetectFixture.h"
#include "zarvoroot/common/script/imageeffect/denoise_test.h"
#include "zarvoroot/common/script/videodecet/cnnsegg.h"
#include "zarvoroot/common/script/videodecet/defined.h"
#include "zarvoroot/common/script/videodecet/facecnndetect.h"
#include "zarvoroot/common/script/videodecet/facecnnseg.h"
#include "zarvoroot/common/script/videodecet/haircnnseg.h"

namespace zarvoroot {
namespace {

using FrontTest = testing::DetectFixture;

// Makes a judge that notes its id when asked, so the order and number of questions can be
// compared. It keeps a reference to calls, which therefore has to outlive the judge.
std::shared_ptr<const SegJudge> judge(bool answer, std::vector<int>& calls, int id) {
    return std::make_shared<const SegJudge>([answer, &calls, id](void*) {
        calls.push_back(id);
        return answer;
    });
}

TEST_F(FrontTest, AnUnmarkedFrontNeitherInitialisesNorRunsNorAnswers) {
    facecnnseg body;
    facecnndetect hands;
    hands.SetType(defined::detectType::HandClassify);
    body.Initialize(720, 1280);
    hands.Initialize(720, 1280);
    body.Update(frame(), 0.016);
    EXPECT_FALSE(body.IsInitialize());
    EXPECT_FALSE(body.GetSegmentMark());
    EXPECT_EQ(body.GetSegTexture(), nullptr);
    // A front without a mark gives no value rather than an empty array, so callers can tell that
    // nothing was detected from nothing being on.
    EXPECT_EQ(hands.GetSegKeypointArray(), std::nullopt);
    EXPECT_EQ(ml().segmentationCalls.creates + ml().mlCreates, 0);
    EXPECT_TRUE(logged("facecnndetect:Initialize cnndetectmark is false", engine::LogLevel::Error));
}

TEST_F(FrontTest, ThreeReadsInOneFrameRunTheServiceOnce) {
    facecnndetect iris;
    iris.SetType(defined::detectType::IrisDetection);
    iris.SetCnnSegMark(true);
    iris.Initialize(720, 1280);
    ml().ml(6).answer = engine::Vec2Array{{360, 640}};
    iris.Update(frame(), 0.016);
    // The service answers in pixels and the front converts: 360 / 720 * 2 - 1 = 0 and 1 - 640 /
    // 1280 * 2 = 0, the middle of the frame.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(iris.GetSegKeypointArray(), (engine::Vec2Array{{0, 0}}));
    EXPECT_EQ(ml().mlCalls(6).runs, 1);
    // The same image passed again still counts as a new frame, because Update and not the image's
    // identity makes the result stale.
    iris.Update(frame(), 0.016);
    iris.GetSegKeypointArray();
    EXPECT_EQ(ml().mlCalls(6).runs, 2);
}

TEST_F(FrontTest, JudgesAreAskedUpToTheFirstTrueWhichForcesARun) {
    facecnnseg body;
    body.SetType(defined::faceSegType::CNNSEG_FULL);
    body.SetCnnSegMark(true);
    body.Initialize(720, 1280);
    ml().segmentation.mask = mask(128, 226);
    body.Update(frame(), 0.016);
    // This read uses up the frame's normal run, so the second run counted below can only come from
    // a judge.
    body.GetSegTexture();
    ASSERT_EQ(ml().segmentationCalls.runs, 1);

    std::vector<int> calls;
    auto owner = std::make_shared<int>(0);
    auto j1 = judge(false, calls, 1), j2 = judge(true, calls, 2), j3 = judge(true, calls, 3);
    // The judges are asked in the order they were registered. The second answers true, so the
    // third is not asked.
    for (const auto& j : {j1, j2, j3}) body.RegisterCnnSegJudgeFunc(owner, j);
    body.RunSeg();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(ml().segmentationCalls.runs, 2);
}

TEST_F(FrontTest, AJudgeWhoseOwnerIsGoneIsPassedOver) {
    facecnnseg body;
    body.SetCnnSegMark(true);
    body.Initialize(720, 1280);
    body.Update(frame(), 0.016);
    std::vector<int> calls;
    auto gone = std::make_shared<int>(0);
    auto alive = std::make_shared<int>(0);
    auto released = judge(true, calls, 1), kept = judge(false, calls, 2);
    body.RegisterCnnSegJudgeFunc(gone, released);
    body.RegisterCnnSegJudgeFunc(alive, kept);
    // Only the owner is released; the judge itself is still held by released. The front must
    // therefore watch the owner and not just the function.
    gone.reset();
    body.RunSeg();
    EXPECT_EQ(calls, std::vector<int>{2});
    // The remaining judge answered false, and RunSeg alone does not run the service even though a
    // frame is waiting.
    EXPECT_EQ(ml().segmentationCalls.runs, 0);

    // Without the mark RunSeg asks nobody, so calls keeps its single entry.
    body.SetCnnSegMark(false);
    body.RunSeg();
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(FrontTest, HairTextureIsTheTextureOfTheTextureAndBoxes) {
    haircnnseg hair;
    hair.SetType(defined::faceSegType::CNNSEG_FULL_HAIR);
    hair.SetCnnSegMark(true);
    hair.Initialize(720, 1280);
    // The two points are corners in mask pixels. Over a mask of 128 by 256, x values 0 and 64
    // become -1 and 0, and y values 0 and 128 become 1 and 0.
    ml().ml(8).answer = engine::Vec2Array{{0, 0}, {64, 128}};
    ml().ml(8).mask = mask(128, 256);
    hair.Update(frame(), 0.016);
    const auto both = hair.GetSegTextureAndBox();
    ASSERT_TRUE(both.has_value());
    EXPECT_EQ(hair.GetSegTexture(), both->texture);
    EXPECT_EQ(both->boxes, (SegBoxes{{-1, 0, 0, 1}}));
    EXPECT_EQ(hair.GetSegKeypointArray(), std::nullopt);
    // Texture, boxes and points were all read, yet they share one run of the service.
    EXPECT_EQ(ml().mlCalls(8).runs, 1);
}

TEST_F(FrontTest, ClearingTheMarkStopsFeedingButKeepsTheShellInitialised) {
    facecnnseg body;
    body.SetCnnSegMark(true);
    body.Initialize(720, 1280);
    body.SetCnnSegMark(false);
    // The mark and the initialisation are separate states: clearing the mark keeps the service set
    // up, but Update no longer marks a new frame.
    EXPECT_TRUE(body.IsInitialize());
    EXPECT_FALSE(body.GetSegCls().cnnSegMark);
    body.Update(frame(), 0.016);
    EXPECT_FALSE(body.GetSegCls().newupd);
}

// Inside a concept a missing member makes the answer false instead of stopping compilation, so the
// assertions below can demand that cnnsegg lacks it.
template <class T>
concept TakesAType = requires(T& front) {
    front.SetType(1);
};
template <class T>
concept GivesPoints = requires(T& front) {
    front.GetSegKeypointArray();
};
static_assert(TakesAType<facecnnseg> && GivesPoints<facecnnseg>);
static_assert(!TakesAType<cnnsegg> && !GivesPoints<cnnsegg>, "the single front has no type and no points");

TEST_F(FrontTest, TheSingleFrontIsTheProcesssOneObjectOnWindowsAndPhonesOnly) {
    for (engine::Platform p : {engine::Platform::Windows, engine::Platform::Android, engine::Platform::IOS})
        EXPECT_EQ(cnnseg(p), &single);
    EXPECT_EQ(cnnseg(engine::Platform::Other), nullptr);
    // A mark set through one hand is seen through the other.
    cnnseg(engine::Platform::Windows)->SetCnnSegMark(true);
    EXPECT_TRUE(single.GetSegmentMark());
    EXPECT_EQ(single.GetSegTextureAndBox(), std::nullopt);
}

TEST_F(FrontTest, WithNoOwnerSwappedInTheSingleFrontIsTheProcesssOwnAndOutlivesAnEffectFrame) {
    // With the global empty, cnnseg has to supply a front itself and store it there, which the
    // comparison with g_cnnsegg shows.
    g_cnnsegg = nullptr;
    cnnsegg* front = cnnseg(engine::Platform::Windows);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(g_cnnsegg, front);
    for (engine::Platform p : {engine::Platform::Windows, engine::Platform::Android, engine::Platform::IOS})
        EXPECT_EQ(cnnseg(p), front);
    front->SetCnnSegMark(true);
    {
        // Creating and destroying this effect object must neither replace the global front nor
        // clear its mark.
        denoise_test frame;
        EXPECT_EQ(cnnseg(engine::Platform::Windows), front);
    }
    EXPECT_EQ(g_cnnsegg, front);
    EXPECT_EQ(cnnseg(engine::Platform::Windows), front);
    EXPECT_TRUE(front->GetSegmentMark());
    // This front outlives the test, so a mark left set would carry over into tests that run later
    // in the same process.
    front->SetCnnSegMark(false);
}

// The process's front outlives the world it was set up in: the next world sees no initialisation until
// it makes its own, and then answers from its own service.
TEST(ProcessFrontTest, InANewWorldTheFrontAnswersNothingUntilInitialisedThereThenFromThatWorld) {
    g_cnnsegg = nullptr;
    cnnsegg* front = cnnseg(engine::Platform::Windows);
    ASSERT_NE(front, nullptr);
    // Each world gets a separate mask object, so the pointer comparison at the end tells which
    // world's service answered.
    auto filled = [](uint8_t value) {
        return std::make_shared<engine::ImageStream>(
            engine::ImageStream::filled(128, 226, engine::PixelFormat::Luminance8, value));
    };
    auto frame = std::make_shared<engine::ImageStream>(
        engine::ImageStream::filled(720, 1280, engine::PixelFormat::Yuv420, 16));
    {
        // World a ends with this block, taking its services with it, while the front and its mark
        // remain.
        engine::World a;
        a.machineLearning().segmentation.mask = filled(1);
        front->SetCnnSegMark(true);
        front->Initialize(720, 1280);
        ASSERT_TRUE(front->IsInitialize());
        front->Update(frame, 0.016);
        ASSERT_NE(front->GetSegTexture(), nullptr);
    }

    engine::World b;
    host::MachineLearning& ml = b.machineLearning();
    const engine::ImageStreamPtr maskOfB = filled(2);
    ml.segmentation.mask = maskOfB;
    auto owner = std::make_shared<int>(0);
    auto always = std::make_shared<const SegJudge>([](void*) { return true; });
    // A judge that says yes would force a run if the front still believed it was initialised,
    // which makes the count of 0 below meaningful.
    front->RegisterCnnSegJudgeFunc(owner, always);
    front->Update(frame, 0.016);
    front->RunSeg();
    EXPECT_FALSE(front->IsInitialize());
    EXPECT_EQ(front->GetSegTexture(), nullptr);
    EXPECT_EQ(ml.segmentationCalls.runs, 0);

    front->Initialize(720, 1280);
    EXPECT_TRUE(front->IsInitialize());
    // The front sets itself up again in world b, although its size is the same as in world a.
    EXPECT_EQ(ml.segmentationCalls.inits, 1);
    front->Update(frame, 0.016);
    const auto texture = front->GetSegTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->stream(), maskOfB);
    EXPECT_EQ(ml.segmentationCalls.runs, 1);
    front->SetCnnSegMark(false);
}

}  // namespace
}  // namespace zarvoroot
