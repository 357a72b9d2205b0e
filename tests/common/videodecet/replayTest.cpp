#include <gtest/gtest.h>

#include "tests/common/videodecet/DetectFixture.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"
#include "zarvoroot/common/script/videodecet/ReplaySequence.h"
#include "zarvoroot/common/script/videodecet/defined.h"
#include "zarvoroot/common/script/videodecet/faceseg.h"
#include "zarvoroot/common/script/videodecet/windowsvideodetect_body.h"
#include "zarvoroot/common/script/videodecet/windowsvideodetect_file.h"
#include "zarvoroot/common/script/videodecet/windowsvideodetect_video.h"

namespace zarvoroot {
namespace {

constexpr double kFrame = 1.0 / 30;
constexpr double kUpdate = 1.0 / 60;

// The recording of tests/data/videodecet: three 8 by 8 images, an action file of three lines (one face,
// two faces, none) and a body file of three lines.
class ReplayTest : public testing::DetectFixture {
  protected:
    ReplayTest() {
        world.setPlatform(engine::Platform::Windows);
        world.files().mount("rec", std::string(ZARVORO_TEST_DATA) + "/videodecet");
        g_faceseg = &registry;
        registry.RegisterAllSeg();
        g_servicecallbacks = &callbacks;
    }
    ~ReplayTest() override {
        g_faceseg = nullptr;
        g_servicecallbacks = nullptr;
    }
    // Starts the detector and lets its parser deliver the whole point file.
    template <class D>
    void start(D& d, const char* pattern, const char* pointfile) {
        d.Initialize("rec:", pattern, pointfile);
        world.services().settle();
    }

    faceseg registry;
    ServiceCallbackRegistry callbacks{world.newAgent()};
};

TEST(ReplaySequenceTest, ImageNamesFillTheOneNumberField) {
    struct Case {
        const char* pattern;
        int n;
        std::optional<std::string> name;
    } cases[] = {
        {"output%04d.png", 7, "output0007.png"},
        {"f%d.png", 12, "f12.png"},
        {"%02d", 123, "123"},
        {"plain.png", 1, std::nullopt},
        {"a%s.png", 1, std::nullopt},
        {"a%04d%d.png", 1, std::nullopt},
        {"a%0d.png", 1, std::nullopt},
        {"a%", 1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReplaySequence::imageName(c.pattern, c.n), c.name) << c.pattern;
}

TEST_F(ReplayTest, AtSixtyUpdatesASecondEverySecondUpdateHandlesAFrame) {
    windowsvideodetect_file d;
    start(d, "output%04d.png", "action.txt");
    EXPECT_TRUE(d.Update(kUpdate));
    EXPECT_EQ(d.frameindex, 1);
    std::vector<bool> handled;
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) {
        handled.push_back(d.Update(kUpdate));
        frames.push_back(d.frameindex);
    }
    EXPECT_EQ(handled, (std::vector<bool>{true, false, true, false, true, false, true, false}));
    EXPECT_EQ(frames, (std::vector<int>{2, 2, 3, 3, 1, 1, 2, 2}));

    windowsvideodetect_file late;
    start(late, "output%04d.png", "action.txt");
    EXPECT_TRUE(late.Update(5 * kFrame));
    EXPECT_EQ(late.frameindex, 2);
}

TEST_F(ReplayTest, EachFrameTakesTheFacesAndActionsOfItsLine) {
    windowsvideodetect_file d;
    start(d, "output%04d.png", "action.txt");
    int calls = 0;
    auto callback = std::make_shared<const std::function<void()>>([&] { ++calls; });
    d.AddNewframeCallback(callback);

    d.Update(0);
    ASSERT_NE(d.GetFaces(), nullptr);
    EXPECT_EQ(d.GetFaces()->size(), 1u);
    EXPECT_EQ(d.GetActions()->size(), 1u);
    EXPECT_TRUE((*d.GetActions())[0].empty());
    EXPECT_EQ(d.GetPixelFacekeypointArray()->size(), 106u);
    EXPECT_EQ((*d.GetPixelFacekeypointArray())[0], engine::Vec2(307, 620));
    EXPECT_EQ((*d.GetFaces())[0].videoSize(), engine::Vec2(720, 1280));
    EXPECT_TRUE(d.pointrenders[0]->isshow);
    EXPECT_FALSE(d.pointrenders[1]->isshow);

    d.Update(kFrame);
    EXPECT_EQ(d.GetFaces()->size(), 2u);
    ASSERT_EQ(d.GetActions()->size(), 1u);
    std::vector<double> ids;
    for (const auto& a : (*d.GetActions())[0]) ids.push_back(a.GetActionID());
    EXPECT_EQ(ids, (std::vector<double>{2, 4096, 4}));
    EXPECT_NE(d.isAction(4), nullptr);

    d.Update(kFrame);
    EXPECT_EQ(d.frameindex, 3);
    EXPECT_TRUE(d.GetFaces()->empty());
    for (const auto& p : d.pointrenders) EXPECT_FALSE(p->isshow);
    EXPECT_TRUE(d.GetPixelFacekeypointArray()->empty());

    d.Update(kFrame);
    EXPECT_EQ(d.frameindex, 1);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(d.GetBodyPoints()->empty());
}

TEST_F(ReplayTest, AFrameWhoseLineHasNotArrivedHasNoData) {
    windowsvideodetect_file d;
    d.Initialize("rec:", "output%04d.png", "action.txt");
    EXPECT_EQ(world.services().moduleNames(), std::vector<std::string>{"videodecet.paserservice_action"});
    EXPECT_TRUE(d.Update(0));
    EXPECT_EQ(d.GetFaces(), nullptr);
    world.step(kFrame);
    EXPECT_EQ(d.faceframes.size(), 3u);
    EXPECT_EQ(d.GetFaces()->size(), 1u);
}

TEST_F(ReplayTest, FramesBeyondThePointFileHaveNoData) {
    windowsvideodetect_file d;
    start(d, "output%04d.png", "missing.txt");
    EXPECT_TRUE(logged("cannot be opened", engine::LogLevel::Error));
    EXPECT_TRUE(d.Update(0));
    EXPECT_EQ(d.GetFaces(), nullptr);
    EXPECT_EQ(d.GetActions(), nullptr);
    EXPECT_TRUE(d.GetPixelFacekeypointArray()->empty());
    for (const auto& p : d.pointrenders) EXPECT_FALSE(p->isshow);
}

TEST_F(ReplayTest, ReplacedLandmarksAreFoundAgainOnTheNextLoop) {
    windowsvideodetect_file d;
    start(d, "output%04d.png", "action.txt");
    d.Update(0);
    d.UpdateKeypoints(0, engine::Vec2Array(3, engine::Vec2(0.5f)));
    d.UpdateKeypoints(1, engine::Vec2Array(3, engine::Vec2(0.5f)));
    EXPECT_TRUE(logged("videodecet:UpdateKeypoints ignores face 1 of frame 1", engine::LogLevel::Info));
    for (int i = 0; i < 3; ++i) d.Update(kFrame);
    ASSERT_EQ(d.frameindex, 1);
    EXPECT_EQ((*d.GetFaces())[0].GetKeypoint(2), engine::Vec2(0.5f));
}

TEST_F(ReplayTest, TheRegistryIsFedOnEveryUpdateWithTheShownPicturesSize) {
    registry.SetSegMark(defined::faceSegType::CNNSEG_FULL, true);
    windowsvideodetect_file d;
    start(d, "output%04d.png", "action.txt");
    d.Update(0);
    EXPECT_EQ(ml().segmentationCalls.initWidth, 8);
    EXPECT_EQ(ml().segmentationCalls.initHeight, 8);
    EXPECT_FALSE(d.Update(kUpdate));
    EXPECT_TRUE(registry.front(defined::faceSegType::CNNSEG_FULL)->GetSegCls().newupd);
    EXPECT_EQ(d.GetVideoTexture()->width(), 8);
}

TEST_F(ReplayTest, MissingImagesShowTheEmptyPicture) {
    windowsvideodetect_file d;
    start(d, "none%04d.png", "action.txt");
    EXPECT_TRUE(d.Update(0));
    EXPECT_EQ(d.GetVideoTexture()->width(), 4);
    EXPECT_EQ(d.GetVideoTexture()->height(), 1);
    EXPECT_EQ(d.GetFaces()->size(), 1u);
}

TEST_F(ReplayTest, BodyPointsComeFromTheBodyFileInAFullHdPicture) {
    windowsvideodetect_body d;
    start(d, "output%04d.png", "body.txt");
    EXPECT_TRUE(d.Update(0));
    ASSERT_TRUE(d.GetBodyPoints().has_value());
    EXPECT_EQ(d.GetBodyPoints()->size(), 28u);
    EXPECT_EQ(d.GetBodyPoints()->front(), 540);
    EXPECT_EQ(d.GetFaces(), nullptr);
    EXPECT_EQ(d.GetActions(), nullptr);
    EXPECT_EQ(d.GetVideoSize(), engine::Vec2(1080, 1920));
    const std::vector<float>& stream = d.pointrenders[0]->render->vertexStream();
    EXPECT_NEAR(stream[0], 0.0, 1e-6);
    // The stream keeps half floats.
    EXPECT_NEAR(stream[1], 1 - 541.0 / 1920 * 2, 1e-3);
    EXPECT_TRUE(d.pointrenders[0]->isshow);
    EXPECT_EQ(pixelToNdc(540, 960, 1080, 1920), engine::Vec2(0, 0));
    EXPECT_EQ(pixelToNdc(0, 0, 1080, 1920), engine::Vec2(-1, 1));
}

TEST_F(ReplayTest, TheVideoReplayFindsFacesInTheShownPictureAndHoldsItsCallbacks) {
    windowsvideodetect_video d;
    start(d, "output%04d.png", "");
    host::AnalysedFace face;
    face.landmarks.assign(106, engine::Vec2(4, 4));
    ml().faceAnalysis().faces = {face};
    int calls = 0;
    d.AddNewframeCallback(std::make_shared<const std::function<void()>>([&] { ++calls; }));
    EXPECT_TRUE(d.Update(0));
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(d.GetFaces()->size(), 1u);
    EXPECT_EQ((*d.GetFaces())[0].GetKeypoint(0), engine::Vec2(0, 0));
    EXPECT_EQ(d.GetActions()->size(), 3u);
    EXPECT_EQ(ml().faceAnalysis().runsWithoutFrame(), 0);
    EXPECT_FALSE(d.Update(kUpdate));
}

}  // namespace
}  // namespace zarvoroot
