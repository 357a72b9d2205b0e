#include "zarvoroot/common/script/videodecet/androidvideodetect.h"

#include <gtest/gtest.h>

#include "platform/engine/render/MaterialSystem.h"
#include "tests/common/videodecet/DetectFixture.h"
#include "tests/common/videodecet/RecordingLayers.h"
#include "zarvoroot/common/script/videodecet/defined.h"
#include "zarvoroot/common/script/videodecet/faceseg.h"

namespace zarvoroot {
namespace {

namespace trig = defined::triggerType;

class androidvideodetectTest : public testing::DetectFixture {
  protected:
    androidvideodetectTest() {
        g_detectorlayers = &layers;
        g_faceseg = &registry;
        registry.RegisterAllSeg();
        g_videodetect = &d;
        d.Initialize("", "", "");
        d.SetTexture(engine::Vec2(720, 1280), 42);
        vision().frame = frame();
    }
    ~androidvideodetectTest() override {
        g_detectorlayers = nullptr;
        g_faceseg = nullptr;
    }

    host::HostVision& vision() { return ml().vision(); }
    static engine::SlotTexture diffuse(const RenderNode& quad) {
        return engine::boundTexture(*quad.render, engine::predefined_slot::kDiffuseTexture);
    }
    // A face of 215 values whose landmarks all sit at (x, y).
    static std::vector<float> face(float x, float y) {
        std::vector<float> v;
        for (int i = 0; i < 106; ++i) v.insert(v.end(), {x, y});
        v.insert(v.end(), {1, 2, 3});
        return v;
    }
    static engine::Vec2Array hands(float header, int count) {
        engine::Vec2Array a{{header, 0}};
        for (int k = 0; k < count; ++k)
            a.insert(a.end(), {{float(k), 4096}, {100, 200}, {40, 60}, {120, 230}});
        return a;
    }
    void classify(const engine::Vec2Array& result) {
        d.ActiveActions({trig::Palm});
        ml().ml(9).answer = result;
    }

    testing::RecordingLayers layers;
    faceseg registry;
    androidvideodetect d;
};

TEST_F(androidvideodetectTest, TheCameraQuadIsTheFirstLayerAndShowsTheHostsTexture) {
    ASSERT_NE(d.node, nullptr);
    EXPECT_EQ(layers.first, std::vector<RenderNode*>{d.node.get()});
    EXPECT_EQ(d.node->render->materialPath(), "comm:documents/material/imageblit.material");
    ASSERT_NE(d.GetVideoTexture().stream(), nullptr);
    EXPECT_EQ(d.GetVideoTexture().stream()->textureId(), 42);
    EXPECT_EQ(d.GetVideoTexture().width(), 720);
    EXPECT_EQ(d.GetVideoSize(), engine::Vec2(720, 1280));
    EXPECT_TRUE(logged("video size w: 720 h: 1280", engine::LogLevel::Info));
    EXPECT_EQ(diffuse(*d.node), d.GetVideoTexture());

    // A new texture from the host replaces the quad's; a call without an id keeps the last one.
    d.SetTexture(engine::Vec2(1280, 720), 43);
    EXPECT_EQ(diffuse(*d.node).stream()->textureId(), 43);
    d.SetTexture(engine::Vec2(1280, 720), std::nullopt);
    EXPECT_EQ(diffuse(*d.node).stream()->textureId(), 43);

    // A texture given before the quad is made is bound when it is.
    androidvideodetect early;
    early.SetTexture(engine::Vec2(720, 1280), 44);
    early.Initialize("", "", "");
    EXPECT_EQ(diffuse(*early.node).stream()->textureId(), 44);
}

TEST_F(androidvideodetectTest, WithoutASizeOnlyTheCallbacksRun) {
    d.SetTexture(std::nullopt, 42);
    EXPECT_TRUE(logged("empty size or texid", engine::LogLevel::Error));
    int calls = 0;
    auto callback = std::make_shared<const std::function<void()>>([&] { ++calls; });
    d.AddNewframeCallback(callback);
    vision().faces = face(1, 1);
    EXPECT_TRUE(d.Update(0.016));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(d.GetFaces(), nullptr);
    EXPECT_EQ(d.GetActions(), nullptr);
    EXPECT_EQ(vision().frameReads(), 0);
}

TEST_F(androidvideodetectTest, FaceCountIsTheNumberOfWholeGroups) {
    struct Case {
        size_t values, faces;
    } cases[] = {{430, 2}, {300, 1}, {0, 0}, {214, 0}};
    for (const Case& c : cases) {
        vision().faces.assign(c.values, 10.0f);
        d.Update(0.016);
        ASSERT_NE(d.GetFaces(), nullptr);
        EXPECT_EQ(d.GetFaces()->size(), c.faces) << c.values;
        EXPECT_EQ(d.GetPixelFacekeypointArray()->size(), c.faces * 106) << c.values;
    }
}

TEST_F(androidvideodetectTest, LandmarksAreNormalisedAndComeBackAsPixels) {
    vision().faces = face(360, 640);
    const std::vector<float> second = face(0, 0);
    vision().faces.insert(vision().faces.end(), second.begin(), second.end());
    d.Update(0.016);
    faceinfo& first = (*d.GetFaces())[0];
    EXPECT_EQ(first.GetKeypoint(0), engine::Vec2(0, 0));
    EXPECT_EQ((*d.GetFaces())[1].GetKeypoint(105), engine::Vec2(-1, 1));
    EXPECT_EQ(first.GetRotation(), engine::Vec3(1, 2, 3));
    EXPECT_TRUE(first.GetPixelKeypointArray().empty());
    EXPECT_EQ((*d.GetPixelFacekeypointArray())[0], engine::Vec2(360, 640));

    first.GetKeypointArray()[0] = {1, -1};
    const std::vector<float> back = *d.GetNewFaceLandMark();
    ASSERT_EQ(back.size(), 2u * 212);
    EXPECT_EQ(back[0], 720);
    EXPECT_EQ(back[1], 1280);
    EXPECT_EQ(back[2], 360);
    EXPECT_EQ(back[3], 640);
    EXPECT_EQ(back[212], 0);
    EXPECT_EQ(back[213], 0);
}

TEST_F(androidvideodetectTest, MotionsBecomePersonsActions) {
    vision().motions = {1, 2, 360, 640, 300, 600, 420, 680, 0};
    d.Update(0.016);
    Persons& persons = *d.GetActions();
    ASSERT_EQ(persons.size(), 3u);
    ASSERT_EQ(persons[0].size(), 1u);
    EXPECT_TRUE(persons[1].empty());
    const actioninfo& blink = persons[0][0];
    EXPECT_EQ(blink.GetActionID(), trig::Blink);
    EXPECT_EQ(blink.GetCenter(), engine::Vec2(0, 0));
    EXPECT_NEAR(blink.GetRect()->left, -1.0 / 6, 1e-6);
    EXPECT_NEAR(blink.GetRect()->top, 1.0 / 16, 1e-6);
    EXPECT_NEAR(blink.GetRect()->right, 1.0 / 6, 1e-6);
    EXPECT_NEAR(blink.GetRect()->bottom, -1.0 / 16, 1e-6);
    EXPECT_EQ(d.isAction(trig::Blink), &blink);

    vision().motions = {0, 0, 0, 1, 4, 0, 0, 0, 0, 0, 0};
    d.Update(0.016);
    ASSERT_EQ(d.GetActions()->size(), 4u);
    EXPECT_EQ((*d.GetActions())[3][0].GetActionID(), trig::OpenMouth);
}

TEST_F(androidvideodetectTest, AMotionCountBeyondTheArrayStopsTheReadWithAnError) {
    const std::vector<float> cases[] = {
        {2, 2, 0, 0, 0, 0, 0, 0},    {1, 2, 0, 0}, {-1, 2, 0, 0, 0, 0, 0, 0},
        {1.5f, 2, 0, 0, 0, 0, 0, 0}, {1e30f},
    };
    for (const auto& motions : cases) {
        world.log().clear();
        vision().motions = motions;
        d.Update(0.016);
        EXPECT_TRUE(logged("videodecet:motion array of", engine::LogLevel::Error)) << motions[0];
        for (const auto& person : *d.GetActions()) EXPECT_TRUE(person.empty()) << motions[0];
    }
    vision().motions = {1, 4, 0, 0, 0, 0, 0, 0, 3};
    d.Update(0.016);
    EXPECT_EQ((*d.GetActions())[0].size(), 1u);
}

TEST_F(androidvideodetectTest, BodyPointsAreTheFirst28Values) {
    vision().body.assign(30, 5.0f);
    vision().body[27] = 9;
    d.Update(0.016);
    ASSERT_EQ(d.GetBodyPoints()->size(), 28u);
    EXPECT_EQ(d.GetBodyPoints()->back(), 9);
    vision().body.assign(20, 1.0f);
    d.Update(0.016);
    EXPECT_TRUE(d.GetBodyPoints()->empty());
    EXPECT_TRUE(logged("videodecet:body array of 20 values, fewer than 28", engine::LogLevel::Error));
}

TEST_F(androidvideodetectTest, HandsFromClassificationGoToPersonsInOrder) {
    vision().motions = {1, 2, 360, 640, 300, 600, 420, 680};
    classify(hands(2, 2));
    d.Update(0.016);
    Persons& persons = *d.GetActions();
    ASSERT_EQ(persons[0].size(), 2u);
    EXPECT_EQ(persons[0][1].GetActionID(), trig::Palm);
    ASSERT_EQ(persons[1].size(), 1u);
    EXPECT_NEAR(persons[1][0].GetRect()->right, 140.0 / 720 * 2 - 1, 1e-6);
    EXPECT_EQ(persons[1][0].GetCenter(), pixelToNdc(120, 230, 720, 1280));
    EXPECT_EQ(ml().mlCalls(9).lastLandmarkCount, 0u);
}

TEST_F(androidvideodetectTest, AHandResultOfOneElementOrAWrongSizeAddsNoHand) {
    classify(hands(0, 0));
    d.Update(0.016);
    for (const auto& person : *d.GetActions()) EXPECT_TRUE(person.empty());
    engine::Vec2Array eight = hands(2, 2);
    eight.pop_back();
    ml().ml(9).answer = eight;
    d.Update(0.016);
    for (const auto& person : *d.GetActions()) EXPECT_TRUE(person.empty());
    EXPECT_TRUE(logged("Size Not Match handNums=2 handData=8", engine::LogLevel::Error));
}

TEST_F(androidvideodetectTest, HandGesturesAreTakenOutOfWhatGoesToTheHost) {
    d.ActiveActions({trig::Blink, trig::Palm});
    EXPECT_EQ(vision().activations(), (std::vector<std::vector<uint32_t>>{{trig::Blink}}));
    EXPECT_TRUE(d.NeedHandDetect());
    EXPECT_TRUE(registry.front(defined::detectType::HandClassify)->GetSegmentMark());
    EXPECT_TRUE(logged("value = 4096 hand = 1506816 flag = 4096", engine::LogLevel::Info));
    EXPECT_TRUE(logged("Hand Detect ON", engine::LogLevel::Info));

    d.ActiveActions({trig::Palm});
    EXPECT_EQ(vision().activations().size(), 1u);
    EXPECT_TRUE(logged("ActiveActions actions filter none callback", engine::LogLevel::Warning));

    d.resetDetectFlag();
    EXPECT_FALSE(d.NeedHandDetect());
    EXPECT_FALSE(registry.front(defined::detectType::HandClassify)->GetSegmentMark());
    d.switchHandSignal(false);
    EXPECT_TRUE(logged("videodecet:switchHandSignal = false", engine::LogLevel::Error));
    d.ActiveActions({trig::Palm});
    EXPECT_EQ(vision().activations().back(), std::vector<uint32_t>{trig::Palm});
    EXPECT_FALSE(d.NeedHandDetect());
}

TEST_F(androidvideodetectTest, WithoutTheHostsActivationTheFlagsAreDropped) {
    vision().offersActionActivation = false;
    d.ActiveActions({trig::Blink, trig::Palm});
    EXPECT_TRUE(vision().activations().empty());
    EXPECT_FALSE(d.NeedHandDetect());
    EXPECT_TRUE(logged("ActiveActions: the host offers no ActiveActions", engine::LogLevel::Warning));
}

TEST_F(androidvideodetectTest, TheRegistryGetsTheFrameAfterTheLandmarksAndBeforeTheCallbacks) {
    vision().faces = face(100, 100);
    registry.SetSegMark(defined::faceSegType::CNNSEG_FULL_HAIR, true);
    ml().ml(8).answer = engine::Vec2Array{};
    ml().ml(8).mask = mask(16, 16);
    std::optional<SegTextureAndBox> seen;
    auto callback = std::make_shared<const std::function<void()>>(
        [&] { seen = registry.GetSegTextureAndBox(defined::faceSegType::CNNSEG_FULL_HAIR); });
    d.AddNewframeCallback(callback);
    d.Update(0.016);
    EXPECT_EQ(d.GetVideoFrame(), vision().frame);
    EXPECT_EQ(ml().mlCalls(8).initWidth, 720);
    EXPECT_EQ(ml().mlCalls(8).lastLandmarkCount, 106u);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->texture->stream(), ml().ml(8).mask);
}

TEST_F(androidvideodetectTest, CallbacksRunInOrderAndARemovedOneGoesEveryTime) {
    std::vector<int> calls;
    auto a = std::make_shared<const std::function<void()>>([&] { calls.push_back(1); });
    auto b = std::make_shared<const std::function<void()>>([&] { calls.push_back(2); });
    d.AddNewframeCallback(a);
    d.AddNewframeCallback(b);
    d.AddNewframeCallback(a);
    d.Update(0.016);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
    d.RemoveNewframeCallback(a);
    calls.clear();
    d.Update(0.016);
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(androidvideodetectTest, ShowingAppliesOnlyChanges) {
    d.SetShow(false);
    d.SetShow(false);
    EXPECT_EQ(d.node->render->propertyWrites(), 1);
    EXPECT_FALSE(d.node->IsRenderProperty(engine::render_property::kShow));
    d.SetShow(true);
    EXPECT_TRUE(d.node->IsRenderProperty(engine::render_property::kShow));
}

TEST_F(androidvideodetectTest, AnEffectQuadHoldingAMaskShowsEachFramesMaskWithoutBindingAgain) {
    registry.SetSegMark(defined::faceSegType::CNNSEG_FULL, true);
    ml().segmentation.mask = mask(128, 226);
    d.Update(0.016);
    QuadNode effect;
    ASSERT_TRUE(effect.CreateResource("docs:masked.material"));
    engine::bindTexture(*effect.render, "TEXTURE_MASK",
                        registry.GetSegTexture(defined::faceSegType::CNNSEG_FULL));
    const engine::SlotTexture held = engine::boundTexture(*effect.render, "TEXTURE_MASK");
    ASSERT_NE(held.stream(), nullptr);
    EXPECT_EQ(held.stream()->stream(), ml().segmentation.mask);

    ml().segmentation.mask = mask(128, 226);
    d.Update(0.016);
    registry.GetSegTexture(defined::faceSegType::CNNSEG_FULL);
    EXPECT_EQ(engine::boundTexture(*effect.render, "TEXTURE_MASK"), held);
    EXPECT_EQ(held.stream()->stream(), ml().segmentation.mask);
    EXPECT_EQ(diffuse(*d.node).stream()->textureId(), 42);
}

}  // namespace
}  // namespace zarvoroot
