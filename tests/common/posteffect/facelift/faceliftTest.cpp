// The face reshaping driver: its parameters, strength scales, what each frame writes for zero to five
// faces, the pose factor, the face box and the step's life.
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/facelift.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/common/posteffect/facelift/FaceFixture.h"

namespace zarvoroot {
namespace {

using engine::SlotValue;
using engine::Vec1;
using engine::Vec2;
using engine::Vec2Array;
using engine::Vec4;
using engine::Vec4Array;

// The driver is initialised on the camera in the constructor, after the base class has installed
// the scripted detector, so each test begins with an attached driver and an empty list of faces.
class FaceliftTest : public testing::FaceFixture {
  protected:
    FaceliftTest() { driver.Initialize(*camera); }

    // The lookup goes through driver.post, which Release clears, so this helper must not be called
    // after a release.
    engine::RenderObject& material() { return *driver.post->post->host().renderObject(facelift::kMaterial); }
    // A slot that is empty or holds another type is reported as a failure and yields a default
    // value, so the test runs on instead of throwing from std::get.
    template <class V>
    V value(const char* slot) {
        const SlotValue* v = material().value(slot);
        if (!v || !std::holds_alternative<V>(*v)) {
            ADD_FAILURE() << slot << " holds " << (v ? engine::describe(*v) : "nothing");
            return V{};
        }
        return std::get<V>(*v);
    }
    // Runs the per-frame step directly, without rendering a frame.
    void step() { (*driver.NewframeCallback())(); }

    facelift driver;
};

TEST_F(FaceliftTest, RegistersItsTwentyFourParametersOnTheFaceWarpMaterialAndAttachesToTheCamera) {
    const std::vector<std::string> expected = {
        "UNIFORM_RATIOASPECT",   "UNIFORM_FACESNUM",  "UNIFORM_LEFT_EYES",    "UNIFORM_RIGHT_EYES",
        "UNIFORM_FACECOEF",      "UNIFORM_EYE_LARGE", "UNIFORM_FACE_NARROW",  "UNIFORM_CHIN_LENG",
        "UNIFORM_NOSE_NARROW",   "UNIFORM_NOSE_LENG", "UNIFORM_CANTHUS_OPEN", "UNIFORM_CANTHUS_ANGLE",
        "UNIFORM_EYE_DIS",       "UNIFORM_MOUTH",     "UNIFORM_LINE_HAIR",    "UNIFORM_NOSE_HUMP",
        "UNIFORM_PHILTRUM_LENG", "UNIFORM_CHINCOEF",  "UNIFORM_LEFT_PTS",     "UNIFORM_RIGHT_PTS",
        "UNIFORM_NOSE",          "UNIFORM_MOUSE",     "UNIFORM_CHIN",         "UNIFORM_FACES_BOX"};
    // The sizes must match before the loop, because it indexes kParameters by the positions of the
    // expected list.
    ASSERT_EQ(facelift::kParameters.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(facelift::kParameters[i], expected[i]);
        EXPECT_TRUE(driver.post->HasParameter(expected[i])) << expected[i];
    }
    // The ratio is height over width, about 1.78 for the upright 720 by 1280 view.
    EXPECT_FLOAT_EQ(driver.aspect_ratio, 1280.0f / 720.0f);
    EXPECT_FLOAT_EQ(value<Vec1>("UNIFORM_RATIOASPECT").x, 1280.0f / 720.0f);
    EXPECT_EQ(driver.post->post->order(), 200);
    EXPECT_EQ(driver.tableTF["TF_MOUTH"], 10);
    EXPECT_EQ(driver.tableTF["TF_LENGPHILTRUM"], 13);
    // Kinds count from 1, so the loop includes kThinFaceKinds itself.
    for (int kind = 1; kind <= kThinFaceKinds; ++kind) EXPECT_EQ(driver.coefficient(kind), 0);
    frame();
    EXPECT_EQ(driver.post->post->processCount(), 1);
}

TEST_F(FaceliftTest, StrengthSettersScaleByKind) {
    struct Case {
        int kind;
        double level, stored;
    };
    // Each kind has its own scale. The mouth is negated, 50 giving -0.5; the eye divides by 300,
    // so 300 gives 1; the face divides by 100. The philtrum reaches 0.5 at level 10 and the chin
    // length at 25, while a canthus angle of 100 is stored as just 0.0125.
    const Case cases[] = {{TF_MOUTH, 50, -0.5},       {TF_ANGLECANTHUS, 100, 0.0125},
                          {TF_LENGPHILTRUM, 10, 0.5}, {TF_EYE, 300, 1},
                          {TF_FACE, 50, 0.5},         {TF_LENGCHIN, 25, 0.5}};
    for (const Case& c : cases) {
        driver.setWarpLevel(c.kind, c.level);
        EXPECT_DOUBLE_EQ(driver.coefficient(c.kind), c.stored) << c.kind;
    }
    // setEyeParam writes the same entry as setWarpLevel does for TF_EYE, but on another scale: 0
    // stores 1 and 100 stores 2.1, so its zero is not the zero of the table.
    driver.setEyeParam(0);
    EXPECT_DOUBLE_EQ(driver.coefficient(TF_EYE), 1);
    driver.setEyeParam(100);
    EXPECT_DOUBLE_EQ(driver.coefficient(TF_EYE), 2.1);
    // The face and chin parameters land in the fields facecoef and chincoef, where 100 becomes
    // 0.48.
    driver.setFaceParam(100);
    driver.setChinParam(100);
    EXPECT_DOUBLE_EQ(driver.facecoef, 0.48);
    EXPECT_DOUBLE_EQ(driver.chincoef, 0.48);
}

TEST_F(FaceliftTest, AKindOutsideTheTableIsLoggedAndChangesNothing) {
    const auto before = driver.coefTable;
    // Valid kinds run from 1 to 13, so these are the neighbours just outside both ends and a
    // negative number.
    for (int kind : {0, 14, -3}) driver.setWarpLevel(kind, 50);
    EXPECT_EQ(driver.coefTable, before);
    EXPECT_TRUE(world.log().contains("facelift: setWarpLevel ignores the kind 14"));
}

TEST_F(FaceliftTest, FiveFacesWriteTheFirstThreeInDetectorOrder) {
    // Each face is shifted by a further 0.01 in x, which lets a point be traced back to the face
    // it came from.
    for (int i = 0; i < 5; ++i) detector.faces.push_back(testing::makeFace(0, 0.01f * i));
    step();
    EXPECT_EQ(value<Vec1>("UNIFORM_FACESNUM").x, 3);
    struct Case {
        const char* slot;
        size_t perFace;
        int first, last;  // landmark numbers of a face's first and last point
    };
    // The right contour is listed backwards, from landmark 32 down to 17, while the left one runs
    // upwards from 0 to 15. The chin tip, 16, belongs to neither and has its own slot.
    const Case cases[] = {{"UNIFORM_LEFT_EYES", 11, 52, 65}, {"UNIFORM_RIGHT_EYES", 11, 61, 69},
                          {"UNIFORM_MOUSE", 19, 84, 102},    {"UNIFORM_LEFT_PTS", 16, 0, 15},
                          {"UNIFORM_RIGHT_PTS", 16, 32, 17}, {"UNIFORM_NOSE", 13, 43, 50},
                          {"UNIFORM_CHIN", 1, 16, 16}};
    for (const Case& c : cases) {
        const Vec2Array points = value<Vec2Array>(c.slot);
        ASSERT_EQ(points.size(), 3 * c.perFace) << c.slot;
        // The arrays are flat, with one face's points after another's: with 13 nose points per
        // face, face 1 takes the entries 13 to 25.
        for (int f = 0; f < 3; ++f) {
            EXPECT_EQ(points[f * c.perFace], testing::landmark(c.first, 0.01f * f))
                << c.slot << " face " << f;
            EXPECT_EQ(points[f * c.perFace + c.perFace - 1], testing::landmark(c.last, 0.01f * f)) << c.slot;
        }
    }
    EXPECT_EQ(value<Vec4Array>("UNIFORM_FACES_BOX").size(), 3u);
    // The chin coefficient is a registered parameter, yet the step leaves its slot without a
    // value.
    EXPECT_FALSE(material().value("UNIFORM_CHINCOEF"));
}

TEST_F(FaceliftTest, TheLastFacesPoseFactorScalesSlimmingAndNarrowingForAllFaces) {
    driver.setWarpLevel(TF_FACE, 100);
    driver.setWarpLevel(TF_NARROWFACE, 50);
    driver.setWarpLevel(TF_EYE, 150);
    struct Case {
        std::vector<float> yaws;
        float factor;
    };
    // The factors fit 1 - |yaw|/40, not going below 0: 20 degrees gives 0.5 either way and 75
    // gives 0. With two faces the later one decides for both, so {0, 40} switches the effect off
    // and {40, 0} leaves it at full strength.
    const Case cases[] = {{{0}, 1},   {{20}, 0.5f}, {{-20}, 0.5f}, {{40}, 0},
                          {{-75}, 0}, {{0, 40}, 0}, {{40, 0}, 1}};
    for (const Case& c : cases) {
        detector.faces.clear();
        for (float yaw : c.yaws) detector.faces.push_back(testing::makeFace(yaw));
        step();
        EXPECT_FLOAT_EQ(value<Vec2>("UNIFORM_FACECOEF").x, 1.0f * c.factor) << c.yaws.back();
        EXPECT_FLOAT_EQ(value<Vec2>("UNIFORM_FACE_NARROW").y, 0.5f * c.factor);
        // The eye strength, 150/300 = 0.5, does not depend on the pose.
        EXPECT_FLOAT_EQ(value<Vec2>("UNIFORM_EYE_LARGE").x, 0.5f);
    }
}

TEST_F(FaceliftTest, BeforeAnySetterAFaceFrameWritesZeroCoefficients) {
    detector.faces.push_back(testing::makeFace());
    step();
    // The zeros must really have been written: value() reports a failure for a slot that holds
    // nothing.
    for (const char* pair : {"UNIFORM_FACECOEF", "UNIFORM_EYE_LARGE", "UNIFORM_FACE_NARROW",
                             "UNIFORM_CANTHUS_OPEN", "UNIFORM_CANTHUS_ANGLE"})
        EXPECT_EQ(value<Vec2>(pair), Vec2(0)) << pair;
    for (const char* one :
         {"UNIFORM_CHIN_LENG", "UNIFORM_NOSE_NARROW", "UNIFORM_NOSE_LENG", "UNIFORM_EYE_DIS", "UNIFORM_MOUTH",
          "UNIFORM_LINE_HAIR", "UNIFORM_NOSE_HUMP", "UNIFORM_PHILTRUM_LENG"})
        EXPECT_EQ(value<Vec1>(one).x, 0) << one;
}

TEST_F(FaceliftTest, AFrameWithoutFacesWritesOnlyTheCountAndAStrengthWaitsForTheNextFace) {
    detector.faces.push_back(testing::makeFace());
    step();
    const Vec2Array eyes = value<Vec2Array>("UNIFORM_LEFT_EYES");
    const int eyeWrites = material().writes("UNIFORM_LEFT_EYES");
    // Three ways of having no face follow: an empty list, a null list from the detector, and no
    // detector at all. The step must get through each of them.
    detector.faces.clear();
    driver.setWarpLevel(TF_MOUTH, 100);
    step();
    detector.hasFaces = false;
    step();
    g_videodetect = nullptr;
    step();
    EXPECT_EQ(value<Vec1>("UNIFORM_FACESNUM").x, 0);
    // The eye points of the last face stay in the material untouched. The count of 0 is what tells
    // the shader that they no longer apply.
    EXPECT_EQ(material().writes("UNIFORM_LEFT_EYES"), eyeWrites);
    EXPECT_EQ(value<Vec2Array>("UNIFORM_LEFT_EYES"), eyes);
    // The strength set while no face was present is stored in the driver but has not reached the
    // material, which still holds the 0 from the first step.
    EXPECT_EQ(value<Vec1>("UNIFORM_MOUTH").x, 0);
    g_videodetect = &detector;
    detector.hasFaces = true;
    detector.faces.push_back(testing::makeFace());
    step();
    EXPECT_FLOAT_EQ(value<Vec1>("UNIFORM_MOUTH").x, -1);
}

TEST_F(FaceliftTest, AFaceWithTooFewLandmarksIsSkippedWithALogLine) {
    detector.faces.push_back(testing::makeFace(0, 0, 0, 80));
    detector.faces.push_back(testing::makeFace(0, 0.02f));
    step();
    // The count covers the faces written, not those detected. The skipped face leaves no gap, so
    // the second face's points come first in the arrays. The log line numbers faces from 1.
    EXPECT_EQ(value<Vec1>("UNIFORM_FACESNUM").x, 1);
    // The driver computes the point anew in single precision, so it matches up to rounding.
    const Vec2 first = value<Vec2Array>("UNIFORM_LEFT_EYES").front(), want = testing::landmark(52, 0.02f);
    EXPECT_NEAR(first.x, want.x, 1e-6);
    EXPECT_NEAR(first.y, want.y, 1e-6);
    EXPECT_TRUE(world.log().contains("facelift: face 1 has 80 landmarks, skipped"));
}

TEST_F(FaceliftTest, TheFaceBoxWidensTheExtentByAQuarterOnEverySide) {
    // The result is ordered min x, max x, min y, max y. The x extent is 0.4, so a quarter adds 0.1
    // per side and gives -0.3 and 0.3; the y extent of 0.8 adds 0.2 and gives -0.6 and 0.6.
    const Vec4 box = facelift::GetBoundingBox({{-0.2f, -0.4f}, {0.2f, 0.4f}, {0, 0}}, 0.25f);
    EXPECT_FLOAT_EQ(box.x, -0.3f);
    EXPECT_FLOAT_EQ(box.y, 0.3f);
    EXPECT_FLOAT_EQ(box.z, -0.6f);
    EXPECT_FLOAT_EQ(box.w, 0.6f);
    // Landmarks all right of x = 1: the running minimum starts at 1 and stays there.
    const Vec4 right = facelift::GetBoundingBox({{1.5f, 0}, {2.0f, 0.5f}}, 0.25f);
    // With the minimum held at 1, the extent is 2 - 1 = 1 and not 0.5, so each side moves by 0.25,
    // to 0.75 and 2.25.
    EXPECT_FLOAT_EQ(right.x, 1 - 0.25f * 1.0f);
    EXPECT_FLOAT_EQ(right.y, 2.25f);
}

TEST_F(FaceliftTest, MagnificationMovesPointsInsideTheRadiusOutward) {
    const Vec2 centre(0.25f, 0.1f);
    struct Case {
        Vec2 point, moved;
        int flag;
    };
    const float a = driver.aspect_ratio;
    // The factor fits 1 + 0.5 * (1 - d/r)^2 with r = 0.5. At d = 0.25 that is 1.125; at d = 0.375
    // it is 1.03125. Vertical distances are multiplied by the aspect ratio before they are
    // compared with the radius, hence the division by a.
    const Case cases[] = {
        {centre, centre, 1},                                                     // the centre stays
        {{0.75f, 0.1f}, {0.75f, 0.1f}, 1},                                       // on the radius: factor 1
        {{0.5f, 0.1f}, {0.25f + 1.125f * 0.25f, 0.1f}, 1},                       // half way: 1 + 0.5 * 0.25
        {{0.25f, 0.1f + 0.375f / a}, {0.25f, 0.1f + 1.03125f * 0.375f / a}, 1},  // y measured stretched
        {{0.76f, 0.1f}, {0.76f, 0.1f}, 0}};
    for (const Case& c : cases) {
        Vec2 p = c.point;
        EXPECT_EQ(driver._UpdateEyesKeypoints(p, centre, 0.5f), c.flag) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(p.x, c.moved.x, 1e-6);
        EXPECT_NEAR(p.y, c.moved.y, 1e-6);
    }
    EXPECT_FLOAT_EQ(facelift::GetDistance({0, 0}, {3, 4}), 5);
    EXPECT_FLOAT_EQ(facelift::GetVector2dLength({-3, 4}), 5);
}

TEST_F(FaceliftTest, TheStepIsMadeOnceAndWritesNothingAfterRelease) {
    EXPECT_FALSE(driver.GetNewframeCallback());
    const NewFrameCallback first = driver.NewframeCallback();
    EXPECT_EQ(driver.NewframeCallback(), first);
    EXPECT_EQ(driver.GetNewframeCallback(), first);
    // The entity is fetched now because Release empties driver.post, and the last check still
    // needs a way to the material.
    engine::PostEffectEntity* entity = driver.post->post;
    driver.Disable();
    EXPECT_FALSE(entity->enabled());
    driver.Enable();
    EXPECT_TRUE(entity->enabled());
    driver.Release();
    EXPECT_FALSE(driver.post);
    EXPECT_TRUE(camera->camera->postEffects().empty());
    detector.faces.push_back(testing::makeFace());
    (*first)();
    // Enabling and releasing again after the release must do nothing and must not touch the
    // cleared post.
    driver.Enable();
    driver.Release();
    // No step ran before the release, so a single write here could only come from the callback
    // still held by the test. Even a frame without faces would have written the count.
    EXPECT_EQ(entity->host().renderObject(facelift::kMaterial)->writes("UNIFORM_FACESNUM"), 0);
}

}  // namespace
}  // namespace zarvoroot
