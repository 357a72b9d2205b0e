/*
 * Drives windowsvideodetect_camera with scripted camera frames and scripted face and hand answers.
 * The fixture opens camera 0 with one 640 by 480 frame waiting; a test then sets the answers,
 * pushes a frame with nextFrame and calls Update, which turns them into faces, persons with
 * actions, point renderers and a video texture. Answers must be set before Update, because a frame
 * is analysed once. The detector and the registry are also reached through the globals
 * g_videodetect and g_faceseg.
 */
#include "zarvoroot/common/script/videodecet/windowsvideodetect_camera.h"

#include <gtest/gtest.h>

#include "platform/engine/render/MaterialSystem.h"
#include "tests/common/videodecet/DetectFixture.h"
#include "zarvoroot/common/script/videodecet/defined.h"
#include "zarvoroot/common/script/videodecet/faceseg.h"

namespace zarvoroot {
namespace {

namespace trig = defined::triggerType;

class windowsvideodetect_cameraTest : public testing::DetectFixture {
  protected:
    // The order matters: the camera is connected and has a frame queued before TryOpenCamera, so
    // Initialize already finds a picture to take the size and texture from. EXPECT_TRUE is used
    // because the ASSERT macros return from the function, which a constructor does not allow.
    windowsvideodetect_cameraTest() {
        world.setPlatform(engine::Platform::Windows);
        g_faceseg = &registry;
        registry.RegisterAllSeg();
        world.cameras().connect(0);
        world.cameras().pushFrame(0, frame(640, 480));
        EXPECT_TRUE(d.TryOpenCamera());
        d.Initialize("", "", "");
        g_videodetect = &d;
    }
    // Clears the global before the registry member it points to is destroyed.
    ~windowsvideodetect_cameraTest() override { g_faceseg = nullptr; }

    // Puts all 106 landmarks on one spot, so any keypoint can be checked against x. The rectangle
    // is the same for every face, which makes the expected action centre independent of x.
    static host::AnalysedFace face(float x, std::vector<uint32_t> actions = {}) {
        host::AnalysedFace f;
        f.landmarks.assign(106, engine::Vec2(x, 240));
        f.angles = {1, 2, 3};
        f.rect = {100, 100, 300, 200};
        f.actions = std::move(actions);
        return f;
    }
    void nextFrame() { world.cameras().pushFrame(0, frame(640, 480)); }
    engine::SlotTexture diffuse() const {
        return engine::boundTexture(*d.render->render, engine::predefined_slot::kDiffuseTexture);
    }

    faceseg registry;
    windowsvideodetect_camera d;
};

TEST_F(windowsvideodetect_cameraTest, TheFirstFrameGivesTheSizeAndTheVideoTexture) {
    EXPECT_EQ(d.GetVideoSize(), engine::Vec2(640, 480));
    ASSERT_NE(d.GetVideoTexture().stream(), nullptr);
    EXPECT_EQ(d.GetVideoTexture().stream()->stream(), d.GetVideoFrame());
    EXPECT_EQ(d.GetVideoTexture().stream()->options().wrapS, engine::TextureWrap::Clamp);
    EXPECT_EQ(diffuse(), d.GetVideoTexture());
    EXPECT_EQ(ml().faceAnalysis().maxFaces(), 3);
    EXPECT_TRUE(ml().faceAnalysis().dynamicExpressions());
    EXPECT_EQ(d.GetFaces(), nullptr);
    // One renderer for each of the at most three faces, made up front and hidden while there is no
    // face.
    ASSERT_EQ(d.pointrenders.size(), 3u);
    for (const auto& p : d.pointrenders) EXPECT_FALSE(p->isshow);
}

TEST_F(windowsvideodetect_cameraTest, TheQuadShowsEveryNewFrameThroughOneTexture) {
    const engine::SlotTexture first = diffuse();
    nextFrame();
    ASSERT_TRUE(d.Update(0.016));
    // The texture handle stays the same and only the stream behind it is exchanged, so the
    // material needs no new binding per frame.
    EXPECT_EQ(diffuse(), first);
    EXPECT_EQ(diffuse().stream()->stream(), d.GetVideoFrame());
    EXPECT_EQ(diffuse().stream()->repoints(), 1);

    // Open but without a frame at its start: the quad gets the texture with the first frame.
    windowsvideodetect_camera late;
    ASSERT_TRUE(late.TryOpenCamera());
    late.Initialize("", "", "");
    const auto lateDiffuse = [&] {
        return engine::boundTexture(*late.render->render, engine::predefined_slot::kDiffuseTexture);
    };
    EXPECT_FALSE(lateDiffuse());
    nextFrame();
    ASSERT_TRUE(late.Update(0.016));
    ASSERT_NE(lateDiffuse().stream(), nullptr);
    EXPECT_EQ(lateDiffuse().stream()->stream(), late.GetVideoFrame());
}

TEST_F(windowsvideodetect_cameraTest, WithoutANewFrameNothingHappens) {
    int calls = 0;
    auto callback = std::make_shared<const std::function<void()>>([&] { ++calls; });
    d.AddNewframeCallback(callback);
    EXPECT_FALSE(d.Update(0.016));
    EXPECT_EQ(calls, 0);
    ml().faceAnalysis().faces = {face(320)};
    nextFrame();
    EXPECT_TRUE(d.Update(0.016));
    EXPECT_EQ(calls, 1);
    // No frame was pushed since the last Update, so this one returns false, keeps the earlier face
    // and leaves the analysis at one run.
    EXPECT_FALSE(d.Update(0.016));
    EXPECT_EQ(d.GetFaces()->size(), 1u);
    EXPECT_EQ(ml().faceAnalysis().runs(), 1);
}

TEST_F(windowsvideodetect_cameraTest, FaceActionsAreCentredOnTheFaceRectangle) {
    ml().faceAnalysis().faces = {face(320, {trig::Blink, trig::OpenMouth}), face(100)};
    nextFrame();
    d.Update(0.016);
    ASSERT_EQ(d.GetFaces()->size(), 2u);
    // The landmark (320, 240) is the middle of a 640 by 480 frame, which is 0, 0 in normalised
    // coordinates.
    EXPECT_EQ((*d.GetFaces())[0].GetKeypoint(0), engine::Vec2(0, 0));
    EXPECT_EQ((*d.GetFaces())[0].GetRotation(), engine::Vec3(1, 2, 3));
    Persons& persons = *d.GetActions();
    ASSERT_EQ(persons.size(), 2u);
    ASSERT_EQ(persons[0].size(), 2u);
    EXPECT_TRUE(persons[1].empty());
    EXPECT_EQ(persons[0][1].GetActionID(), trig::OpenMouth);
    // The rectangle 100, 100, 300, 200 has its centre at ((100 + 300) / 2, (100 + 200) / 2) =
    // (200, 150).
    EXPECT_EQ(persons[0][0].GetCenter(), pixelToNdc(200, 150, 640, 480));
    // Two faces of 106 landmarks each go into one flat array: 2 * 106 = 212.
    EXPECT_EQ(d.GetPixelFacekeypointArray()->size(), 212u);
    EXPECT_TRUE(d.pointrenders[0]->isshow && d.pointrenders[1]->isshow);
    EXPECT_FALSE(d.pointrenders[2]->isshow);
}

TEST_F(windowsvideodetect_cameraTest, HandsGoToPersonsAfterTheFacesActions) {
    d.ActiveActions({trig::Blink, trig::OK});
    // The requested actions are split: Blink goes to the vision service, while OK is left out
    // there and turns hand detection on instead.
    EXPECT_EQ(ml().vision().activations(), (std::vector<std::vector<uint32_t>>{{trig::Blink}}));
    EXPECT_TRUE(d.NeedHandDetect());
    // One leading entry gives the number of hands, then each hand takes four entries: 1 + 2 * 4 =
    // 9. The first hand joins the person who already has the face's Blink; the second lands in a
    // person added for it, since there is only one face.
    ml().ml(9).answer = engine::Vec2Array{{2, 0},    {0, 512}, {10, 10}, {20, 20}, {20, 20},
                                          {1, 1024}, {50, 50}, {20, 20}, {60, 60}};
    ml().faceAnalysis().faces = {face(320, {trig::Blink})};
    nextFrame();
    d.Update(0.016);
    Persons& persons = *d.GetActions();
    ASSERT_EQ(persons.size(), 2u);
    ASSERT_EQ(persons[0].size(), 2u);
    EXPECT_EQ(persons[0][1].GetActionID(), trig::OK);
    EXPECT_EQ(persons[1][0].GetActionID(), trig::Scissor);

    // Two hands need 9 entries but only 6 come, so the whole hand answer is dropped with an error
    // and the person keeps just the face's Blink.
    ml().ml(9).answer = engine::Vec2Array(6, engine::Vec2(2, 0));
    nextFrame();
    d.Update(0.016);
    EXPECT_TRUE(logged("Size Not Match handNums=2 handData=6", engine::LogLevel::Error));
    EXPECT_EQ((*d.GetActions())[0].size(), 1u);

    // With only a hand action requested, nothing remains for the vision service, which is logged
    // as a warning and not as an error.
    d.ActiveActions({trig::OK});
    EXPECT_TRUE(logged("ActiveActions actions filter none callback", engine::LogLevel::Warning));
    d.resetDetectFlag();
    EXPECT_FALSE(d.NeedHandDetect());
    EXPECT_FALSE(registry.front(defined::detectType::HandClassify)->GetSegmentMark());
}

TEST_F(windowsvideodetect_cameraTest, DebugPointsOffHideEveryRenderer) {
    d.SetDebugPointShow(false);
    // Three faces would otherwise show all three renderers, so a hidden one can only come from the
    // switch.
    ml().faceAnalysis().faces = {face(320), face(100), face(10)};
    nextFrame();
    d.Update(0.016);
    for (const auto& p : d.pointrenders) EXPECT_FALSE(p->isshow);
}

TEST_F(windowsvideodetect_cameraTest, ShowingTheVideoAppliesOnlyChanges) {
    d.SetShow(false);
    d.SetShow(false);
    // The second SetShow(false) changes nothing and must not write to the material again.
    EXPECT_EQ(d.render->render->propertyWrites(), 1);
    d.SetShow(true);
    EXPECT_TRUE(d.render->isshow);
}

TEST_F(windowsvideodetect_cameraTest, TheSegmentationMarkReachesTheSingleFront) {
    d.SetCnnSegMark(true);
    // The detector shares the process's one front with the front function.
    EXPECT_EQ(d.cnnseg, &single);
    EXPECT_EQ(d.cnnseg, cnnseg(engine::Platform::Windows));
    EXPECT_TRUE(cnnseg(engine::Platform::Windows)->GetSegmentMark());
}

// Uses no fixture, because the fixture connects a camera and this case needs a world without one.
// The failed open is remembered: the second TryOpenCamera returns false without reaching the
// camera service, and Update has no frame to work on.
TEST(windowsvideodetect_cameraOpenTest, ACameraThatDoesNotOpenIsLoggedAndTriedOnce) {
    engine::World world;
    windowsvideodetect_camera d;
    EXPECT_FALSE(d.TryOpenCamera());
    EXPECT_FALSE(d.TryOpenCamera());
    EXPECT_EQ(world.cameras().opens(), 1);
    EXPECT_TRUE(world.log().contains("fail to open the camera!", engine::LogLevel::Error));
    EXPECT_FALSE(d.Update(0.016));
}

}  // namespace
}  // namespace zarvoroot
