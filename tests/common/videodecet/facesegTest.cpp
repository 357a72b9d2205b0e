/*
 * Drives the faceseg registry, which owns one front per type and passes marks, sizes, frames and
 * judges on to them. The order matters: RegisterAllSeg makes the fronts, SetSegMark selects them,
 * Initialize sets up the marked ones, and Update then hands them a frame whose result is read
 * through the getters. The fixture's fake services count creations and runs, which shows when a
 * front really does work.
 */
#include "zarvoroot/common/script/videodecet/faceseg.h"

#include <gtest/gtest.h>

#include "tests/common/videodecet/DetectFixture.h"
#include "zarvoroot/common/script/videodecet/defined.h"

namespace zarvoroot {
namespace {

using facesegTest = testing::DetectFixture;
namespace type = defined::detectType;
namespace seg = defined::faceSegType;

// Without fronts, the setters log the type they were given and the getters answer with nothing, so
// calls made too early do not fail.
TEST_F(facesegTest, BeforeRegisteringMarksAndJudgesAreRefused) {
    faceseg registry;
    registry.SetSegMark(type::HandClassify, true);
    registry.RegisterSegJudgeFunc(seg::CNNSEG_FULL, std::make_shared<int>(0),
                                  std::make_shared<const SegJudge>([](void*) { return true; }));
    EXPECT_TRUE(logged("[SetSegMark] Seg No Found for 12", engine::LogLevel::Error));
    EXPECT_TRUE(logged("[RegisterSegJudgeFunc] Seg No Found for 1", engine::LogLevel::Error));
    EXPECT_EQ(registry.GetSegKeypointArray(type::HandClassify), std::nullopt);
    EXPECT_EQ(registry.GetSegTexture(seg::CNNSEG_FULL), nullptr);
    EXPECT_FALSE(registry.GetSegmentMark());
}

TEST_F(facesegTest, RegisteringMakesFiveUnmarkedFrontsOfTheirTypes) {
    faceseg registry;
    registry.RegisterAllSeg();
    EXPECT_FALSE(registry.GetSegmentMark());
    for (int t : {seg::CNNSEG_FULL, seg::CNNSEG_FULL_HAIR, type::IrisDetection, type::HandRecognition,
                  type::HandClassify}) {
        ASSERT_NE(registry.front(t), nullptr) << t;
        EXPECT_EQ(registry.front(t)->segType, t);
    }
    EXPECT_EQ(registry.front(type::Face), nullptr);
    // Hair reports its service number 8, while HandClassify keeps its own type 12, although its
    // service is number 9.
    EXPECT_EQ(registry.front(seg::CNNSEG_FULL_HAIR)->GetSegCls().type, 8);
    EXPECT_EQ(registry.front(type::HandClassify)->GetSegCls().type, 12);
}

TEST_F(facesegTest, OnlyMarkedFrontsAreInitialisedAndFed) {
    faceseg registry;
    registry.RegisterAllSeg();
    registry.SetSegMark(seg::CNNSEG_FULL_HAIR, true);
    EXPECT_TRUE(registry.GetSegmentMark());
    registry.Initialize(720, 1280);
    EXPECT_TRUE(registry.front(seg::CNNSEG_FULL_HAIR)->IsInitialize());
    for (int t : {seg::CNNSEG_FULL, type::IrisDetection, type::HandRecognition, type::HandClassify})
        EXPECT_FALSE(registry.front(t)->IsInitialize()) << t;
    // Hair is served by the numbered machine learning services, so one of those is created and the
    // segmentation service is not.
    EXPECT_EQ(ml().segmentationCalls.creates, 0);
    EXPECT_EQ(ml().mlCreates, 1);

    registry.Update(frame(), 0.016);
    EXPECT_TRUE(registry.front(seg::CNNSEG_FULL_HAIR)->GetSegCls().newupd);
    EXPECT_FALSE(registry.front(seg::CNNSEG_FULL)->GetSegCls().newupd);
    // Repeating Initialize with the same size must not create a second service.
    registry.Initialize(720, 1280);
    EXPECT_EQ(ml().mlCreates, 1);
}

TEST_F(facesegTest, ResultsComeOnlyFromFrontsOfThatKind) {
    faceseg registry;
    registry.RegisterAllSeg();
    registry.SetSegMark(type::HandClassify, true);
    registry.Initialize(720, 1280);
    // One hand in five entries: header, index and id, left and top, width and height, centre. The
    // centre follows from the rest: 10 + 30 / 2 = 25 and 20 + 40 / 2 = 40. The registry returns
    // these points unchanged.
    ml().ml(9).answer = engine::Vec2Array{{1, 0}, {0, 4096}, {10, 20}, {30, 40}, {25, 40}};
    registry.Update(frame(), 0.016);
    EXPECT_EQ(registry.GetSegTexture(type::HandClassify), nullptr);
    EXPECT_EQ(registry.GetSegTextureAndBox(type::HandClassify), std::nullopt);
    EXPECT_EQ(registry.GetSegKeypointArray(type::HandClassify), ml().ml(9).answer);
}

TEST_F(facesegTest, RunSegmentAsksTheJudgesOfMarkedInitialisedFronts) {
    faceseg registry;
    registry.RegisterAllSeg();
    int asked = 0;
    auto owner = std::make_shared<int>(0);
    auto func = std::make_shared<const SegJudge>([&](void*) { return ++asked > 0; });
    registry.RegisterSegJudgeFunc(seg::CNNSEG_FULL, owner, func);
    // The front is neither marked nor initialised yet, so its judge is not asked.
    registry.RunSegment();
    EXPECT_EQ(asked, 0);
    registry.SetSegMark(seg::CNNSEG_FULL, true);
    registry.Initialize(720, 1280);
    ml().segmentation.mask = mask(128, 226);
    registry.Update(frame(), 0.016);
    registry.RunSegment();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ml().segmentationCalls.runs, 1);
    // The run forced by the judge already produced this frame's mask, so reading the texture does
    // not run the service again, as the count below confirms.
    EXPECT_EQ(registry.GetSegTexture(seg::CNNSEG_FULL)->stream(), ml().segmentation.mask);
    EXPECT_EQ(ml().segmentationCalls.runs, 1);
}

TEST_F(facesegTest, UnregisteringLeavesTheRegistryAsItWas) {
    faceseg registry;
    registry.RegisterAllSeg();
    SegFront* hair = registry.front(seg::CNNSEG_FULL_HAIR);
    // The front stays in place and keeps its address, so pointers obtained earlier remain usable
    // after this call.
    registry.UnRegisterSeg(seg::CNNSEG_FULL_HAIR, hair);
    EXPECT_EQ(registry.front(seg::CNNSEG_FULL_HAIR), hair);
}

TEST_F(facesegTest, AResizeReachesEveryFrontMarkedOrNot) {
    faceseg registry;
    registry.RegisterAllSeg();
    registry.SetSegMark(seg::CNNSEG_FULL, true);
    registry.Initialize(720, 1280);
    registry.OnResizeView(1280, 720);
    // A resize ends the initialisation, so Initialize has to be called again with the new size
    // before the front can work.
    EXPECT_FALSE(registry.front(seg::CNNSEG_FULL)->IsInitialize());
    // Only CNNSEG_FULL was given a size by Initialize, so lines with (0,0) come from fronts that
    // were never set up but still received the resize.
    EXPECT_EQ(
        std::count_if(world.log().lines().begin(), world.log().lines().end(),
                      [](const engine::LogLine& l) { return l.text.starts_with("detectservice (0,0)"); }),
        3);
    registry.Initialize(1280, 720);
    EXPECT_TRUE(registry.front(seg::CNNSEG_FULL)->IsInitialize());
}

}  // namespace
}  // namespace zarvoroot
