// The face-lift quad: its slots and layer, the level's eye and slimming figures, the landmarks written
// as detected while the face records are reshaped, and frames without faces or video.
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/facelifting.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/render/MaterialSystem.h"
#include "tests/common/posteffect/facelift/FaceFixture.h"
#include "tests/common/videodecet/RecordingLayers.h"

namespace zarvoroot {
namespace {

using engine::Vec2;
using engine::Vec2Array;

class FaceliftingTest : public testing::FaceFixture {
  protected:
    // The layers must be in place before Initialize, because that is where the quad adds itself to
    // them.
    FaceliftingTest() {
        g_detectorlayers = &layers;
        quad.Initialize();
    }
    ~FaceliftingTest() override { g_detectorlayers = nullptr; }

    template <class V>
    V param(const char* slot) {
        const engine::ParamValue* v = quad.render->parameter(slot);
        if (!v || !std::holds_alternative<V>(*v)) {
            ADD_FAILURE() << slot << (v ? " of another kind" : " has no value");
            return V{};
        }
        return std::get<V>(*v);
    }
    // List slots hold a shared pointer to the points; a null pointer is read as an empty list.
    Vec2Array points(const char* slot) {
        const auto list = param<std::shared_ptr<const Vec2Array>>(slot);
        return list ? *list : Vec2Array{};
    }
    // NewframeCallback makes a new step object at each call, so consecutive calls here do not
    // share one.
    void step() { (*quad.NewframeCallback())(); }

    testing::RecordingLayers layers;
    facelifting quad;
};

TEST_F(FaceliftingTest, InitializeDeclaresAndPublishesFourteenSlotsAndJoinsTheBeforeLayer) {
    const auto& materials = world.resources().materials();
    for (const char* s : facelifting::kSlots) EXPECT_TRUE(materials.published(s)) << s;
    EXPECT_EQ(std::string(facelifting::kSlots[7]), "UNIFORM_RADIUS");
    EXPECT_EQ(std::string(facelifting::kSlots[11]), "UNIFORM_COEF");
    EXPECT_EQ(layers.before, std::vector<RenderNode*>{&quad});
    EXPECT_TRUE(layers.first.empty());
    EXPECT_EQ(quad.render->materialPath(), facelifting::kMaterial);
    EXPECT_TRUE(quad.isshow);
    EXPECT_FLOAT_EQ(param<float>("UNIFORM_RATIOASPECT"), 1280.0f / 720.0f);
    // The contour runs down the left side from landmark 5 to 15, then jumps to 27 and counts back
    // to 17 for the right side. That is 11 points a side, the same as the two contour slots
    // receive.
    EXPECT_EQ(quad.contourIdx.front(), 5);
    EXPECT_EQ(quad.contourIdx[10], 15);
    EXPECT_EQ(quad.contourIdx[11], 27);
    EXPECT_EQ(quad.contourIdx.back(), 17);
    EXPECT_EQ(quad.level, 0);
}

TEST_F(FaceliftingTest, LevelZeroHandlesNoFaceAndMovesNothing) {
    detector.faces.push_back(testing::makeFace());
    const Vec2Array before = detector.faces[0].Keypoint;
    step();
    // At level 0 the count stays 0 even though the detector reports a face, so neither the slots
    // nor the face record are filled or moved.
    EXPECT_EQ(param<float>("UNIFORM_FACESNUM"), 0);
    EXPECT_EQ(param<float>("UNIFORM_COEF"), 0);
    EXPECT_TRUE(points("UNIFORM_LEFT_EYES").empty());
    EXPECT_FALSE(quad.render->parameter("UNIFORM_EYE_LARGE"));
    EXPECT_EQ(detector.faces[0].Keypoint, before);
    quad.setWarpLevel(-2);
    EXPECT_EQ(quad.level, 0);
}

TEST_F(FaceliftingTest, LevelFiveWritesTheDetectedLandmarksAndPullsTheContourTowardsTheNose) {
    faceinfo face = testing::makeFace();
    engine::Vec2Array& k = face.Keypoint;
    // With the nose at the origin, landmarks 10 and 20 both lie 0.5 away, the second by 0.3, 0.4,
    // 0.5, so both must be pulled by the same length.
    k[46] = {0, 0};
    k[10] = {-0.5f, 0};  // 0.5 from the nose
    k[20] = {0.3f, 0.4f};
    detector.faces.push_back(face);
    // The step rewrites the detector's own records, so the landmarks have to be copied beforehand
    // to compare with what the slots received.
    const Vec2Array detected = k;
    quad.setWarpLevel(5);
    step();
    EXPECT_EQ(param<float>("UNIFORM_FACESNUM"), 1);
    // Level 5 gives the full slimming coefficient of 1 and an eye strength of 0.5.
    EXPECT_FLOAT_EQ(param<float>("UNIFORM_COEF"), 1);
    EXPECT_EQ(param<Vec2>("UNIFORM_EYE_LARGE"), Vec2(0.5f));
    struct Case {
        const char* slot;
        size_t count;
        int first, last;
    };
    const Case cases[] = {{"UNIFORM_LEFT_EYES", 10, 52, 104}, {"UNIFORM_RIGHT_EYES", 10, 61, 105},
                          {"UNIFORM_MOUSE", 20, 84, 103},     {"UNIFORM_LEFT_PTS", 11, 5, 15},
                          {"UNIFORM_RIGHT_PTS", 11, 27, 17},  {"UNIFORM_NOSE", 1, 46, 46}};
    for (const Case& c : cases) {
        const Vec2Array list = points(c.slot);
        ASSERT_EQ(list.size(), c.count) << c.slot;
        EXPECT_EQ(list.front(), detected[static_cast<size_t>(c.first)]) << c.slot;
        EXPECT_EQ(list.back(), detected[static_cast<size_t>(c.last)]) << c.slot;
    }
    const Vec2Array& moved = detector.faces[0].Keypoint;
    // The pull is 0.0397542 of the distance to the nose: 0.5 * 0.0397542 = 0.0198771.
    EXPECT_NEAR(moved[10].x, -0.5f + 0.0198771f, 1e-5);
    EXPECT_NEAR(moved[10].y, 0, 1e-6);
    EXPECT_NEAR(facelifting::GetDistance(moved[20], {0, 0}), 0.5f - 0.0198771f, 1e-5);
    EXPECT_EQ(moved[0], detected[0]);  // not a pulled contour landmark
    EXPECT_EQ(moved[46], detected[46]);
    EXPECT_EQ(moved[74], detected[74]);  // the eye centres stay
    EXPECT_NE(moved[52], detected[52]);  // eye landmarks are magnified
}

TEST_F(FaceliftingTest, ThePushWeightIsAboutOneWhateverTheDistance) {
    for (float distance : {0.1f, 0.5f, 0.9f}) {
        // Radius and push both grow with the distance, so the share moved is constant. The point
        // is its own centre, where the weight is about 0.994, and 0.04 * 0.994 gives the 0.0397542
        // expected below.
        const float k = distance * 1;  // slimming coefficient 1
        Vec2 p(0, distance);
        EXPECT_EQ(quad.UpdateFaceKeypoints(p, p, {0, 0}, 0.72f * k, 0.04f * k), 1);
        EXPECT_NEAR(distance - p.y, 0.0397542f * distance, 1e-6) << distance;
    }
    // The point is 0.5 from the centre, beyond the radius of 0.1, so it is reported as not moved.
    Vec2 outside(0.5f, 0);
    EXPECT_EQ(quad.UpdateFaceKeypoints(outside, {0, 0}, {-1, 0}, 0.1f, 0.01f), 0);
    // Point, centre and target coincide, which leaves no direction to push in; the point must come
    // back unchanged.
    Vec2 onTarget(0.2f, 0.2f);
    EXPECT_EQ(quad.UpdateFaceKeypoints(onTarget, onTarget, onTarget, 0.1f, 0.01f), 0);
    EXPECT_EQ(onTarget, Vec2(0.2f, 0.2f));
}

TEST_F(FaceliftingTest, APointOnTheRadiusIsNotMagnified) {
    // The edge itself counts as outside here, while the facelift driver's _UpdateEyesKeypoints
    // returns 1 for it. Half way in, the factor is 1.125, which moves 0.1 to 0.1125.
    Vec2 on(0.2f, 0);
    EXPECT_EQ(quad.UpdateEyesKeypoints(on, {0, 0}, 0.2f), 0);
    Vec2 inside(0.1f, 0);
    EXPECT_EQ(quad.UpdateEyesKeypoints(inside, {0, 0}, 0.2f), 1);
    EXPECT_FLOAT_EQ(inside.x, 0.1125f);
}

TEST_F(FaceliftingTest, FramesWithoutFacesOrVideoRunAndEachCallMakesANewStep) {
    quad.setWarpLevel(3);
    detector.hasFaces = false;
    step();
    EXPECT_EQ(param<float>("UNIFORM_FACESNUM"), 0);
    // The detector has no video yet, so the quad is left without a texture and the step still has
    // to finish.
    EXPECT_FALSE(quad.diffuse);
    detector.video = std::make_unique<engine::StreamTexture>(7, 720, 1280);
    detector.hasFaces = true;
    for (int i = 0; i < 5; ++i) detector.faces.push_back(testing::makeFace(0, 0.01f * i));
    step();
    EXPECT_EQ(quad.diffuse.stream(), detector.video);
    EXPECT_EQ(engine::boundTexture(*quad.render, engine::predefined_slot::kDiffuseTexture).stream(),
              detector.video);
    // Five faces are detected but three are handled, which gives 3 * 20 = 60 mouth points.
    EXPECT_EQ(param<float>("UNIFORM_FACESNUM"), 3);
    EXPECT_EQ(points("UNIFORM_MOUSE").size(), 60u);
    const NewFrameCallback first = quad.NewframeCallback();
    // Unlike the facelift driver, which keeps one step and returns it again, this class hands out
    // a different one each time, so a caller who needs to refer to it later must keep the returned
    // value.
    EXPECT_NE(quad.NewframeCallback(), first);
}

}  // namespace
}  // namespace zarvoroot
