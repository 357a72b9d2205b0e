/*
 * Plays a recorded image sequence through the three replay detectors and checks what each frame
 * offers. Initialize registers the loading and parsing work, which is done only when the world's
 * services run, and Update moves frameindex on and returns true when it handles a new frame.
 * Faces, actions and body points are then looked up by frameindex, which starts at 1 for the first
 * image and line. A null answer means that the frame has no line, an empty list that its line
 * holds nothing. The fixture supplies the globals through which the detectors reach their helpers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/render/MaterialSystem.h"
#include "tests/common/videodecet/DetectFixture.h"
#include "tests/common/videodecet/RecordingLayers.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"
#include "zarvoroot/common/script/quorinutility/asynctexture/textureloader.h"
#include "zarvoroot/common/script/quorinutility/emptyimage.h"
#include "zarvoroot/common/script/videodecet/defined.h"
#include "zarvoroot/common/script/videodecet/faceseg.h"
#include "zarvoroot/common/script/videodecet/windowsvideodetect_body.h"
#include "zarvoroot/common/script/videodecet/windowsvideodetect_file.h"
#include "zarvoroot/common/script/videodecet/windowsvideodetect_video.h"

namespace zarvoroot {
namespace {

// The recording plays at 30 frames a second and most tests update at 60, so one frame lasts two
// updates of kUpdate.
constexpr double kFrame = 1.0 / 30;
constexpr double kUpdate = 1.0 / 60;

// The recording of tests/data/videodecet: three 8 by 8 images, an action file of three lines (one face,
// two faces, none) and a body file of three lines. The images load in the texture load service.
class ReplayTest : public testing::DetectFixture {
  protected:
    // The globals must be in place before a test initialises a detector. They point at members of
    // this fixture, which owns the objects.
    ReplayTest() {
        world.setPlatform(engine::Platform::Windows);
        world.files().mount("rec", std::string(ZARVORO_TEST_DATA) + "/videodecet");
        g_faceseg = &registry;
        registry.RegisterAllSeg();
        g_servicecallbacks = &callbacks;
        loader.Initialize();
        g_textureloader = &loader;
        g_detectorlayers = &layers;
    }
    // The members are destroyed after this body has run, so the globals are cleared here and never
    // point at a destroyed object. Detectors local to a test body are gone before this.
    ~ReplayTest() override {
        g_faceseg = nullptr;
        g_servicecallbacks = nullptr;
        g_textureloader = nullptr;
        g_detectorlayers = nullptr;
    }
    // Starts the detector and lets its parser deliver the whole point file and the first two images
    // arrive.
    template <class D>
    void start(D& d, const char* pattern, const char* pointfile) {
        d.Initialize("rec:", pattern, pointfile);
        // Tests that need the state before the data arrives call Initialize themselves and settle
        // later.
        world.services().settle();
    }
    // What the video quad's colour slot holds.
    static engine::Texture* shownPicture(ReplayDetector& d) {
        return d.animation->render->texture(engine::predefined_slot::kDiffuseTexture);
    }

    faceseg registry;
    // world comes from the base class, so it is already constructed when this initialiser asks it
    // for an agent.
    ServiceCallbackRegistry callbacks{world.newAgent()};
    textureloader loader;
    testing::RecordingLayers layers;
};

TEST_F(ReplayTest, AtSixtyUpdatesASecondAboutEverySecondUpdateHandlesTheNextFrame) {
    windowsvideodetect_file d;
    start(d, "output%04d.png", "action.txt");
    // The first update handles frame 1 although only half a frame's time has passed.
    EXPECT_TRUE(d.Update(kUpdate));
    EXPECT_EQ(d.frameindex, 1);
    int handled = 0;
    int64_t last = d.frameindex;
    for (int i = 0; i < 120; ++i) {
        if (!d.Update(kUpdate)) continue;
        ++handled;
        // The index is 1-based and wraps after three images: 1 % 3 + 1 = 2, 2 % 3 + 1 = 3, 3 % 3 +
        // 1 = 1.
        EXPECT_EQ(d.frameindex, last % 3 + 1) << "update " << i;
        last = d.frameindex;
    }
    // 120 updates of 1/60 second cover two seconds, which is 60 frames; the tolerance of one
    // leaves room for rounding of the summed times.
    EXPECT_NEAR(handled, 60, 1);

    windowsvideodetect_file late;
    start(late, "output%04d.png", "action.txt");
    // One long update is handled as one new frame, not as five, and leaves the index at 2.
    EXPECT_TRUE(late.Update(5 * kFrame));
    EXPECT_EQ(late.frameindex, 2);
}

TEST_F(ReplayTest, TheVideoQuadShowsEachFramesPictureOnceItHasLoaded) {
    windowsvideodetect_file d;
    d.Initialize("rec:", "output%04d.png", "action.txt");
    EXPECT_EQ(layers.firstVideos, std::vector<SequenceAnimation*>{d.animation.get()});
    // The quad has no picture until the first Update, which puts the empty image there while the
    // real one is loading.
    EXPECT_EQ(d.GetVideoTexture(), engine::SlotTexture());
    d.Update(0);
    EXPECT_EQ(shownPicture(d), emptyimage::GetImage());
    world.services().settle();
    // A loaded picture does not appear by itself: it takes an Update after its arrival to put it
    // into the slot. This one brings no new frame.
    d.Update(kUpdate);
    ASSERT_NE(shownPicture(d), nullptr);
    EXPECT_EQ(shownPicture(d)->path(), "rec://output0001.png");
    EXPECT_EQ(d.GetVideoTexture(), engine::SlotTexture(shownPicture(d)));
    // Frame 2 was loaded ahead, but frame 3 is asked for now, and the picture before stays until it is in.
    EXPECT_TRUE(d.Update(kFrame));
    EXPECT_EQ(d.frameindex, 2);
    EXPECT_EQ(shownPicture(d)->path(), "rec://output0001.png");
    world.services().settle();
    // No time passes and no new frame is handled, yet the update swaps in the picture that has
    // arrived since.
    EXPECT_FALSE(d.Update(0));
    EXPECT_EQ(shownPicture(d)->path(), "rec://output0002.png");
    EXPECT_EQ(d.GetVideoTexture(), engine::SlotTexture(shownPicture(d)));
    EXPECT_EQ(d.GetVideoTexture().width(), 8);
}

TEST_F(ReplayTest, EachFrameTakesTheFacesAndActionsOfItsLine) {
    windowsvideodetect_file d;
    start(d, "output%04d.png", "action.txt");
    int calls = 0;
    // The local shared pointer keeps the callback alive through all four updates of this test.
    auto callback = std::make_shared<const std::function<void()>>([&] { ++calls; });
    d.AddNewframeCallback(callback);

    d.Update(0);
    ASSERT_NE(d.GetFaces(), nullptr);
    EXPECT_EQ(d.GetFaces()->size(), 1u);
    EXPECT_EQ(d.GetActions()->size(), 1u);
    // The one person is there even when the line has no action; only that person's list is empty.
    EXPECT_TRUE((*d.GetActions())[0].empty());
    EXPECT_EQ(d.GetPixelFacekeypointArray()->size(), 106u);
    EXPECT_EQ((*d.GetPixelFacekeypointArray())[0], engine::Vec2(307, 620));
    EXPECT_EQ((*d.GetFaces())[0].videoSize(), engine::Vec2(720, 1280));
    // The first point renderer shows the one face of this line, and the next stays hidden for want
    // of a second face.
    EXPECT_TRUE(d.pointrenders[0]->isshow);
    EXPECT_FALSE(d.pointrenders[1]->isshow);

    d.Update(kFrame);
    EXPECT_EQ(d.GetFaces()->size(), 2u);
    ASSERT_EQ(d.GetActions()->size(), 1u);
    std::vector<double> ids;
    for (const auto& a : (*d.GetActions())[0]) ids.push_back(a.GetActionID());
    // The actions of both faces end up in the list of a single person, which is why GetActions has
    // one entry while GetFaces has two.
    EXPECT_EQ(ids, (std::vector<double>{2, 4096, 4}));
    EXPECT_NE(d.isAction(4), nullptr);

    d.Update(kFrame);
    EXPECT_EQ(d.frameindex, 3);
    EXPECT_TRUE(d.GetFaces()->empty());
    // Frame 3 has no face, so the renderers used by the frame before must be hidden again.
    for (const auto& p : d.pointrenders) EXPECT_FALSE(p->isshow);
    EXPECT_TRUE(d.GetPixelFacekeypointArray()->empty());

    d.Update(kFrame);
    EXPECT_EQ(d.frameindex, 1);
    // Each of the four updates handled a new frame: 1, 2, 3 and, after the wrap, 1 again.
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(d.GetBodyPoints()->empty());
}

TEST_F(ReplayTest, AFrameWhoseLineHasNotArrivedHasNoData) {
    windowsvideodetect_file d;
    d.Initialize("rec:", "output%04d.png", "action.txt");
    // Both services are registered, but neither has run yet, so no line of the point file has been
    // delivered.
    EXPECT_EQ(world.services().moduleNames(),
              (std::vector<std::string>{"quorinutility.asynctexture.textureloadservice",
                                        "videodecet.paserservice_action"}));
    EXPECT_TRUE(d.Update(0));
    EXPECT_EQ(d.GetFaces(), nullptr);
    world.step(kFrame);
    EXPECT_EQ(d.lineCount(), 3u);
    // Faces are looked up when asked for: frame 1 gets its face once the line is in, without
    // another Update.
    EXPECT_EQ(d.GetFaces()->size(), 1u);
}

TEST_F(ReplayTest, FramesBeyondThePointFileHaveNoData) {
    windowsvideodetect_file d;
    start(d, "output%04d.png", "missing.txt");
    EXPECT_TRUE(logged("cannot be opened", engine::LogLevel::Error));
    // A missing point file does not stop the pictures: the frame is handled, and only its data is
    // absent.
    EXPECT_TRUE(d.Update(0));
    EXPECT_EQ(d.GetFaces(), nullptr);
    EXPECT_EQ(d.GetActions(), nullptr);
    EXPECT_TRUE(d.GetPixelFacekeypointArray()->empty());
    for (const auto& p : d.pointrenders) EXPECT_FALSE(p->isshow);
}

// A point file whose link leads out of its folder is refused and read under no other path, also not
// as the scheme path taken for a file of the working folder.
TEST_F(ReplayTest, APointFileLinkedOutOfItsFolderGivesNoData) {
    namespace fs = std::filesystem;
    const fs::path data = std::string(ZARVORO_TEST_DATA) + "/videodecet", recording = world.folder() / "rec";
    fs::create_directories(recording);
    fs::create_directories(world.folder() / "outside");
    // The images are real copies, so the sequence has frames to play and only the point files are
    // out of reach.
    for (const char* file : {"output0001.png", "output0002.png", "output0003.png"})
        fs::copy_file(data / file, recording / file);
    for (const char* file : {"action.txt", "body.txt"}) {
        fs::copy_file(data / file, world.folder() / "outside" / file);
        fs::create_symlink(world.folder() / "outside" / file, recording / file);
        // A decoy whose name is the whole scheme path, such as "out:action.txt". Opened as a plain
        // relative name from the world folder it would deliver lines, and the checks below would
        // fail.
        fs::copy_file(data / file, world.folder() / (std::string("out:") + file));
    }
    world.files().mount("out", recording);
    windowsvideodetect_file faces;
    windowsvideodetect_body body;
    {
        // Remembers the working folder when constructed and restores it at the end of the block,
        // also if something throws, since the folder is shared by the whole process.
        struct InWorldFolder {
            fs::path working = fs::current_path();
            ~InWorldFolder() { fs::current_path(working); }
        } inWorldFolder;
        fs::current_path(world.folder());
        body.Initialize("out:", "output%04d.png", "body.txt");
        faces.Initialize("out:", "output%04d.png", "action.txt");
        // Settles inside the block, so that the parsers run while the decoys lie in the working
        // folder.
        world.services().settle();
    }
    faces.Update(0);
    body.Update(0);
    EXPECT_EQ(faces.GetFaces(), nullptr);
    EXPECT_EQ(faces.lineCount(), 0u);
    // Without its line the body replay answers with an empty optional, whereas the file replay,
    // which has no body data, answers with an empty list.
    EXPECT_EQ(body.GetBodyPoints(), std::nullopt);
    for (const char* path : {"out:action.txt", "out:body.txt"}) {
        EXPECT_TRUE(logged(std::string("path leaves its scheme's folder through a link: ") + path,
                           engine::LogLevel::Error))
            << path;
        EXPECT_TRUE(logged(std::string("point file:") + path + " cannot be opened", engine::LogLevel::Error))
            << path;
    }
}

TEST_F(ReplayTest, ReplacedLandmarksAreFoundAgainOnTheNextLoop) {
    windowsvideodetect_file d;
    start(d, "output%04d.png", "action.txt");
    d.Update(0);
    // Three points replace landmarks 0 to 2 of frame 1's only face. Face 1 does not exist there,
    // so the second call changes nothing and is logged.
    d.UpdateKeypoints(0, engine::Vec2Array(3, engine::Vec2(0.5f)));
    d.UpdateKeypoints(1, engine::Vec2Array(3, engine::Vec2(0.5f)));
    EXPECT_TRUE(logged("videodecet:UpdateKeypoints ignores face 1 of frame 1", engine::LogLevel::Info));
    // Three frames on, the sequence is back at frame 1. The change is still there because it was
    // made in the kept record of that line.
    for (int i = 0; i < 3; ++i) d.Update(kFrame);
    ASSERT_EQ(d.frameindex, 1);
    EXPECT_EQ((*d.GetFaces())[0].GetKeypoint(2), engine::Vec2(0.5f));
}

// One face of the action format: landmark 0 at (x, 620), the others at (300, 600), the rectangle (100,
// 200, 300, 400), the face action and, unless it is nothing, a hand of that action.
std::string faceGroup(int x, int action, std::optional<int> hand) {
    // A group has 227 numbers: 212 for the landmarks, 3, 4 for the rectangle, 1 for the face
    // action and 7 for the hand. The leading space lets groups be appended to the line's first
    // number and to each other.
    std::string group = " " + std::to_string(x) + " 620";
    for (int i = 1; i < 106; ++i) group += " 300 600";
    group += " 1 2 3 100 200 300 400 " + std::to_string(action);
    group += hand ? " 10 20 30 40 20 30 " + std::to_string(*hand) : " -1 -1 -1 -1 -1 -1 0";
    return group;
}

// Landmark x of a pixel x in the replay's 720 by 1280 picture.
float ndcX(float px) {
    // Only x is used, so the 0 for y is arbitrary. For pixel 12 the result is 12 / 720 * 2 - 1,
    // about -0.967. The lists are compared exactly, hence the shared conversion function instead
    // of a written constant.
    return pixelToNdc(px, 0, 720, 1280).x;
}

// Lines that hold nothing and lines that hold faces, mixed: each frame shows its own line's faces and
// one person with all of the line's actions, and landmarks replaced in one line stay in that line.
TEST_F(ReplayTest, EveryLineShowsItsOwnFacesAndOnePersonOfItsActions) {
    struct Line {
        std::string text;
        std::vector<float> pixelXs;  // landmark 0 of each face, as read
        std::vector<float> xs;       // landmark 0 of each face, after the replacement below
        std::vector<double> actions;
    };
    const std::vector<Line> lines = {
        {"", {}, {}, {}},
        {"0" + faceGroup(11, 2, std::nullopt), {11}, {0.5f}, {2}},
        {"7", {}, {}, {}},
        {"0" + faceGroup(12, 0, 4), {12}, {ndcX(12)}, {4}},
        {"0 1 x", {}, {}, {}},
        {"0" + faceGroup(13, 0, std::nullopt) + faceGroup(14, 2, 4096),
         {13, 14},
         {ndcX(13), ndcX(14)},
         {2, 4096}},
        {"0" + faceGroup(11, 2, std::nullopt), {11}, {ndcX(11)}, {2}},
        {"0 1 2", {}, {}, {}},
    };
    const std::filesystem::path folder = world.folder() / "mixed";
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / "action.txt");
        for (const Line& line : lines) out << line.text << "\n";
    }
    world.files().mount("mixed", folder);
    windowsvideodetect_file d;
    d.Initialize("mixed:", "output%04d.png", "action.txt");
    world.services().settle();
    // Each text line counts, the empty and the unusable ones too; otherwise later lines would move
    // to other frames.
    ASSERT_EQ(d.lineCount(), lines.size());

    // Line 2's face is line 7's alike; line 1 has no face to replace.
    d.frameindex = 2;
    d.UpdateKeypoints(0, {engine::Vec2(0.5f)});
    d.frameindex = 1;
    d.UpdateKeypoints(0, {engine::Vec2(0.5f)});
    EXPECT_TRUE(logged("videodecet:UpdateKeypoints ignores face 0 of frame 1", engine::LogLevel::Info));

    for (size_t i = 0; i < lines.size(); ++i) {
        const auto n = static_cast<int64_t>(i + 1);
        d.frameindex = n;
        ASSERT_NE(d.GetFaces(), nullptr) << "line " << n;
        std::vector<float> pixelXs, xs;
        for (faceinfo& face : *d.GetFaces()) {
            pixelXs.push_back(face.GetPixelKeypointArray()[0].x);
            xs.push_back(face.GetKeypointArray()[0].x);
        }
        EXPECT_EQ(pixelXs, lines[i].pixelXs) << "line " << n;
        EXPECT_EQ(xs, lines[i].xs) << "line " << n;
        ASSERT_NE(d.GetActions(), nullptr) << "line " << n;
        ASSERT_EQ(d.GetActions()->size(), 1u) << "line " << n;
        std::vector<double> ids;
        for (const actioninfo& a : d.GetActions()->front()) ids.push_back(a.GetActionID());
        EXPECT_EQ(ids, lines[i].actions) << "line " << n;
    }
    // Frames outside 1 to 8 have no line and answer null, unlike the lines without faces above,
    // which answer with empty lists.
    for (int64_t n : {int64_t{0}, int64_t{-1}, static_cast<int64_t>(lines.size() + 1)}) {
        d.frameindex = n;
        EXPECT_EQ(d.GetFaces(), nullptr) << "frame " << n;
        EXPECT_EQ(d.GetActions(), nullptr) << "frame " << n;
    }
}

TEST_F(ReplayTest, TheRegistryIsFedOnEveryUpdateWithTheShownPicturesSize) {
    // The mark is set before the detector starts, so the first Update already initialises the
    // segmentation, with the 8 by 8 of the picture.
    registry.SetSegMark(defined::faceSegType::CNNSEG_FULL, true);
    windowsvideodetect_file d;
    start(d, "output%04d.png", "action.txt");
    d.Update(0);
    EXPECT_EQ(ml().segmentationCalls.initWidth, 8);
    EXPECT_EQ(ml().segmentationCalls.initHeight, 8);
    // This update handles no new frame, and the segmentation shell still has an update pending
    // after it.
    EXPECT_FALSE(d.Update(kUpdate));
    EXPECT_TRUE(registry.front(defined::faceSegType::CNNSEG_FULL)->GetSegCls().newupd);
    EXPECT_EQ(d.GetVideoTexture().width(), 8);
}

// A sequence without files stays at frame 0, which has no line: the detector carries on without data.
TEST_F(ReplayTest, WithoutImagesNoFrameIsHandled) {
    windowsvideodetect_file d;
    d.Initialize("rec:", "none%04d.png", "action.txt");
    // The missing images are reported by Initialize itself, before the services run.
    EXPECT_TRUE(logged("no texture in folder: rec:/", engine::LogLevel::Error));
    int calls = 0;
    auto callback = std::make_shared<const std::function<void()>>([&] { ++calls; });
    d.AddNewframeCallback(callback);
    EXPECT_FALSE(d.Update(0));
    // From the first Update on the empty image stands in, so the quad has a texture although the
    // sequence has none.
    EXPECT_EQ(d.GetVideoTexture(), engine::SlotTexture(emptyimage::GetImage()));
    world.services().settle();
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(d.Update(kFrame));
    EXPECT_EQ(d.frameindex, 0);
    EXPECT_EQ(d.GetFaces(), nullptr);
    EXPECT_EQ(calls, 0);
}

TEST_F(ReplayTest, BodyPointsComeFromTheBodyFileInAFullHdPicture) {
    windowsvideodetect_body d;
    start(d, "output%04d.png", "body.txt");
    EXPECT_EQ(layers.beforeVideos, std::vector<SequenceAnimation*>{d.animation.get()});
    EXPECT_TRUE(d.Update(0));
    ASSERT_TRUE(d.GetBodyPoints().has_value());
    EXPECT_EQ(d.GetBodyPoints()->size(), 28u);
    EXPECT_EQ(d.GetBodyPoints()->front(), 540);
    EXPECT_EQ(d.GetFaces(), nullptr);
    EXPECT_EQ(d.GetActions(), nullptr);
    EXPECT_EQ(d.GetVideoSize(), engine::Vec2(1080, 1920));
    const std::vector<float>& stream = d.pointrenders[0]->render->vertexStream();
    // The first point is (540, 541) in a picture of 1080 by 1920: x = 540 / 1080 * 2 - 1 = 0,
    // which a half float holds exactly.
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
    // (4, 4) is the middle of the 8 by 8 picture and so becomes (0, 0) in device coordinates.
    face.landmarks.assign(106, engine::Vec2(4, 4));
    ml().faceAnalysis().faces = {face};
    int calls = 0;
    // The test keeps no pointer of its own to this callback, so the count of 1 below shows that
    // the detector holds it.
    d.AddNewframeCallback(std::make_shared<const std::function<void()>>([&] { ++calls; }));
    EXPECT_TRUE(d.Update(0));
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(d.GetFaces()->size(), 1u);
    EXPECT_EQ((*d.GetFaces())[0].GetKeypoint(0), engine::Vec2(0, 0));
    // There is one face here but three action lists, unlike the file replay with its single
    // person.
    EXPECT_EQ(d.GetActions()->size(), 3u);
    // The service analyses the kept pixels of frame 1, whose red is 60.
    const engine::ImageStreamPtr& analysed = ml().faceAnalysis().lastFrame();
    ASSERT_NE(analysed, nullptr);
    EXPECT_EQ(analysed->format, engine::PixelFormat::Rgba8);
    EXPECT_EQ(analysed->width, 8);
    EXPECT_EQ(analysed->pixels[0], 60);
    EXPECT_EQ(analysed->pixels[3], 255);
    EXPECT_FALSE(d.Update(kUpdate));
}

}  // namespace
}  // namespace zarvoroot

namespace zarvoroot {
namespace {

// Every operation of the detector interface, called on a replay detector that has not been initialised.
TEST_F(ReplayTest, EveryOperationBeforeInitializeIsSafeAndAnswersNothing) {
    windowsvideodetect_file file;
    windowsvideodetect_video video;
    windowsvideodetect_body body;
    // One loop over the common base runs the same calls on all three kinds. Calls without an
    // expectation only have to return.
    for (ReplayDetector* d : std::initializer_list<ReplayDetector*>{&file, &video, &body}) {
        d->SetShow(false);
        d->SetShow(true);
        d->SetDebugPointShow(false);
        d->ShowKeypoint(true);
        d->SetTexture(engine::Vec2(8, 8), 1);
        d->resetDetectFlag();
        d->switchHandSignal(true);
        d->SetCnnSegMark(true);
        d->ActiveActions({2});
        d->AddNewframeCallback(std::make_shared<const std::function<void()>>([] {}));
        d->UpdateKeypoints(0, engine::Vec2Array(106, engine::Vec2(1, 1)));
        EXPECT_FALSE(d->Update(kUpdate));
        EXPECT_EQ(d->GetFaces(), nullptr);
        EXPECT_EQ(d->GetActions(), nullptr);
        EXPECT_EQ(d->isAction(2), nullptr);
        EXPECT_EQ(d->GetVideoTexture(), engine::SlotTexture());
        EXPECT_EQ(d->GetVideoFrame(), nullptr);
        EXPECT_FALSE(d->NeedHandDetect());
        // The kinds may differ here: no array and an empty array are both accepted.
        const auto points = d->GetPixelFacekeypointArray();
        EXPECT_TRUE(!points || points->empty());
        d->GetBodyPoints();
        d->GetVideoSize();
        d->GetNewFaceLandMark();
    }
    // Initialising afterwards starts each as usual.
    start(file, "output%04d.png", "action.txt");
    EXPECT_TRUE(file.Update(kUpdate));
    EXPECT_NE(file.GetFaces(), nullptr);
}

}  // namespace
}  // namespace zarvoroot
