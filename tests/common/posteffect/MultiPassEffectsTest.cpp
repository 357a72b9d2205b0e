// Bloom, fast blur and anti-aliasing: their targets, steps and pixel sizes, and the passes they draw.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/common/posteffect/EffectFixture.h"
#include "zarvoroot/common/script/quorinutility/posteffect/bloom.h"
#include "zarvoroot/common/script/quorinutility/posteffect/fastblur.h"
#include "zarvoroot/common/script/quorinutility/posteffect/mlaa.h"

namespace zarvoroot {
namespace {

using engine::SlotValue;
using engine::Vec1;
using engine::Vec2;

// Lets a test write the passes it expects as target, object and input and compare them, in order,
// with the renderer's draw log. They are compared by address, so the expected lists use the
// script's own pointers.
class MultiPassEffectsTest : public testing::EffectFixture {
  protected:
    // One draw as the test reads it: into which target, by which object, from which input.
    struct Pass {
        const engine::FrameTarget* target;
        const engine::RenderObject* object;
        const engine::FrameTarget* input;
        bool operator==(const Pass&) const = default;
    };
    // The draws of the log from `first` on, told by the targets and objects given and the camera's own.
    std::vector<Pass> passes(std::vector<const engine::FrameTarget*> known,
                             const std::vector<const engine::RenderObject*>& objects, size_t first = 0) {
        // The log holds a target's name and an object's id, so each draw is matched back to
        // pointers. Adding the camera image and the result here lets callers list just the
        // effect's own targets.
        known.push_back(&sceneTarget());
        known.push_back(&outputTarget());
        std::vector<Pass> out;
        const auto& log = renderer().drawLog();
        for (size_t i = first; i < log.size(); ++i) {
            const engine::DrawRecord& d = log[i];
            // What matches none of the given targets or objects stays null, so a stray draw makes
            // the lists differ.
            Pass p{nullptr, nullptr, nullptr};
            for (const auto* t : known) {
                // A target is found by name and an input by its texture. The known targets need
                // distinct names; with two alike the later one would win.
                if (t->name() == d.target) p.target = t;
                if (auto it = d.values.find(engine::RenderObject::kDiffuseTexture);
                    it != d.values.end() && std::get<const engine::Texture*>(it->second) == t->colorTexture())
                    p.input = t;
            }
            for (const auto* o : objects)
                if (o->id() == d.object) p.object = o;
            out.push_back(p);
        }
        return out;
    }
    // The camera's own image, which the first effect reads, and the last effect's output.
    const engine::FrameTarget& sceneTarget() { return renderer().cameraImage(*camera->GetNode()); }
    const engine::FrameTarget& outputTarget() { return *renderer().cameraResult(*camera->GetNode()); }
    static Vec2 step(const engine::RenderObject* o) { return std::get<Vec2>(*o->value("GAUSSIAN_STEP")); }
    static void expectNear(Vec2 a, Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-6) << a.x << "," << a.y;
        EXPECT_NEAR(a.y, b.y, 1e-6) << a.x << "," << a.y;
    }
};

TEST_F(MultiPassEffectsTest, BloomWorksAtAQuarterOfTheFirstViewSize) {
    PostEffect& fx = effect("bloom");
    auto& s = script<posteffect::bloom>(fx);
    EXPECT_EQ(fx.post->order(), 500);
    EXPECT_EQ(s.Rt1->size(), Vec2(180, 320));
    EXPECT_EQ(s.Rt2->size(), Vec2(180, 320));
    EXPECT_EQ(s.Rt1->mark(), engine::SwapMark::A);
    EXPECT_EQ(s.Rt2->mark(), engine::SwapMark::B);
    // The step is 8/720 = 0.01111 across and 8/1280 = 0.00625 down, which is two pixels of the
    // quarter-size targets: 2/180 and 2/320.
    expectNear(step(s.RoGuassX), {0.011111f, 0});
    expectNear(step(s.RoGuassY), {0, 0.00625f});
    EXPECT_EQ(world.resources().materials().slot("GAUSSUAN_COORDNATE")->kind, engine::SlotKind::Internal);
    EXPECT_EQ(s.RoGuassX->material(), posteffect::bloom::kGaussianBlur);

    // The step follows the resize, to 8/1080 and 8/1920, but the targets keep the size they were
    // created with.
    renderer().resizeView({1080, 1920});
    expectNear(step(s.RoGuassX), {0.0074074f, 0});
    expectNear(step(s.RoGuassY), {0, 0.0041667f});
    EXPECT_EQ(s.Rt1->size(), Vec2(180, 320));
    EXPECT_EQ(std::get<Vec1>(*s.RoLumi->value("LUMINACE_THRESHOLD")), Vec1(1.0f));
    EXPECT_EQ(std::get<Vec2>(*s.RoCombine->value("COMBINE_WEIRHT")), Vec2(1, 2));
    // Still one write after the resize, which must not send the constants again.
    EXPECT_EQ(s.RoLumi->writes("LUMINACE_THRESHOLD"), 1);
    EXPECT_EQ(s.RoCombine->writes("COMBINE_WEIRHT"), 1);
}

TEST_F(MultiPassEffectsTest, BloomDrawsItsSixPassesFromTheScene) {
    PostEffect& fx = effect("bloom");
    auto& s = script<posteffect::bloom>(fx);
    frame();
    frame();
    renderer().clearDrawLog();
    frame();
    const auto* scene = &sceneTarget();
    const auto* out = &outputTarget();
    // RoLumi fills Rt1, then the blur draws alternate between Rt2 and Rt1, so that none reads the
    // target it writes. The fourth ends in Rt1, where the combine draw expects the result.
    const std::vector<Pass> expected = {{s.Rt1, s.RoLumi, scene},   {s.Rt2, s.RoGuassX, s.Rt1},
                                        {s.Rt1, s.RoGuassY, s.Rt2}, {s.Rt2, s.RoGuassX, s.Rt1},
                                        {s.Rt1, s.RoGuassX, s.Rt2}, {out, s.RoCombine, scene}};
    EXPECT_EQ(passes({s.Rt1, s.Rt2}, {s.RoLumi, s.RoGuassX, s.RoGuassY, s.RoCombine}), expected);
    // A Pass holds the diffuse input alone, so the second texture of the combine draw is checked
    // apart.
    EXPECT_EQ(std::get<const engine::Texture*>(renderer().drawLog().back().values.at("TEXTURE_GLOSSINESS")),
              s.Rt1->colorTexture());
    // One clear for each of the three frames; clearing the draw log doesn't reset this count.
    EXPECT_EQ(out->colorClears(), 3);
    // Steps are written at start and resize only.
    EXPECT_EQ(s.RoGuassX->writes("GAUSSIAN_STEP"), 1);
}

// The schedule starts at Blurriness and goes down by 4 for as long as the step stays above 0, so
// 20 ends at 4 and 22 ends at 2. Zero, negative and NaN strengths still give one iteration, with
// step 0.
TEST_F(MultiPassEffectsTest, FastBlurSchedules) {
    PostEffect& fx = effect("fastblur");
    auto& s = script<posteffect::fastblur>(fx);
    EXPECT_EQ(fx.post->order(), 500);
    fx.RegisterParameter("Blurriness");
    struct Case {
        PostEffect::Value strength;
        std::vector<float> steps;
    };
    const Case cases[] = {
        {1.0, {1}},
        {20.0, {20, 16, 12, 8, 4}},
        {22.0, {22, 18, 14, 10, 6, 2}},
        {0.0, {0}},
        {-7.0, {0}},
        {SlotValue(Vec1(0.5f)), {0.5f}},
        {std::nan(""), {0}},
    };
    for (const auto& c : cases) {
        fx.Set("Blurriness", c.strength);
        EXPECT_EQ(s.Schedule(), c.steps) << c.steps.front();
        // Keeps the count to this strength's frame, where each step draws twice, once per
        // direction.
        renderer().clearDrawLog();
        frame();
        EXPECT_EQ(renderer().drawLog().size(), 2 * c.steps.size());
        EXPECT_EQ(s.beginstep, c.steps.back());
    }
    EXPECT_EQ(logged(engine::LogLevel::Warning, "Blurriness nan taken as 0"), 1);
}

TEST_F(MultiPassEffectsTest, FastBlurCapsItsIterationsOnceReported) {
    PostEffect& fx = effect("fastblur");
    auto& s = script<posteffect::fastblur>(fx);
    fx.RegisterParameter("Blurriness");
    // Going down by 4 from 1e9 would take 250 million iterations. The cap of 64 makes 128 draws a
    // frame, 256 for the two.
    fx.Set("Blurriness", 1e9);
    frame();
    frame();
    EXPECT_EQ(s.Schedule().size(), 64u);
    EXPECT_EQ(renderer().drawLog().size(), 4u * 64);
    EXPECT_EQ(logged(engine::LogLevel::Warning, "capped at 64 iterations"), 1);
}

TEST_F(MultiPassEffectsTest, FastBlurDefaultIsOneStillIteration) {
    PostEffect& fx = effect("fastblur");
    auto& s = script<posteffect::fastblur>(fx);
    expectNear(step(s.RoGuassX), {1.0f / 720, 0});
    expectNear(step(s.RoGuassY), {0, 1.0f / 1280});
    frame();
    const std::vector<Pass> expected = {{s.Rt1, s.RoGuassX, &sceneTarget()},
                                        {&outputTarget(), s.RoGuassY, s.Rt1}};
    EXPECT_EQ(passes({s.Rt1, s.Rt2}, {s.RoGuassX, s.RoGuassY, s.Blit}), expected);
    // The step of one pixel was written before the frame, and a frame that needs the same step
    // must not write it again.
    EXPECT_EQ(s.RoGuassX->writes("GAUSSIAN_STEP"), 1);
    EXPECT_EQ(s.RoGuassY->writes("GAUSSIAN_STEP"), 1);
}

TEST_F(MultiPassEffectsTest, FastBlurBothDirectionsFeedOutputBackAndResizeKeepsThePixelStep) {
    PostEffect& fx = effect("fastblur");
    auto& s = script<posteffect::fastblur>(fx);
    fx.RegisterParameter("Blurriness");
    // A strength of 8 gives the steps 8 and 4. Each iteration draws across into Rt1 and down into
    // the output, and the second one starts from that output instead of the scene.
    fx.Set("Blurriness", 8.0);
    frame();
    const auto* out = &outputTarget();
    const std::vector<Pass> expected = {{s.Rt1, s.RoGuassX, &sceneTarget()},
                                        {out, s.RoGuassY, s.Rt1},
                                        {s.Rt1, s.RoGuassX, out},
                                        {out, s.RoGuassY, s.Rt1}};
    EXPECT_EQ(passes({s.Rt1, s.Rt2}, {s.RoGuassX, s.RoGuassY}), expected);
    EXPECT_NEAR(std::get<Vec2>(renderer().drawLog()[0].values.at("GAUSSIAN_STEP")).x, 8.0f / 720, 1e-7);
    EXPECT_NEAR(std::get<Vec2>(renderer().drawLog()[3].values.at("GAUSSIAN_STEP")).y, 4.0f / 1280, 1e-7);
    // The step is kept in pixels, 4 from the last iteration, and divided by the new view size. Rt1
    // stays at 720 by 1280.
    renderer().resizeView({1080, 1920});
    expectNear(step(s.RoGuassX), {4.0f / 1080, 0});
    expectNear(step(s.RoGuassY), {0, 4.0f / 1920});
    EXPECT_EQ(s.Rt1->size(), Vec2(720, 1280));
}

TEST_F(MultiPassEffectsTest, FastBlurInOneDirectionPingPongs) {
    PostEffect& fx = effect("fastblur");
    auto& s = script<posteffect::fastblur>(fx);
    for (const char* p : {"Blurriness", "Vertical"}) fx.RegisterParameter(p);
    fx.Set("Blurriness", 12.0);
    fx.Set("Vertical", false);
    frame();
    // With one direction each step is a single draw, so Rt1 and Rt2 take turns as target and input
    // until the last draw goes to the output.
    const std::vector<Pass> expected = {{s.Rt1, s.RoGuassX, &sceneTarget()},
                                        {s.Rt2, s.RoGuassX, s.Rt1},
                                        {&outputTarget(), s.RoGuassX, s.Rt2}};
    EXPECT_EQ(passes({s.Rt1, s.Rt2}, {s.RoGuassX, s.RoGuassY}), expected);
    std::vector<float> steps;
    // Times the width of 720 the value is back in pixels; rounding takes off the float error
    // before the exact comparison.
    for (const auto& d : renderer().drawLog())
        steps.push_back(std::round(std::get<Vec2>(d.values.at("GAUSSIAN_STEP")).x * 720));
    EXPECT_EQ(steps, (std::vector<float>{12, 8, 4}));
    // Both objects follow every step.
    expectNear(step(s.RoGuassY), {0, 4.0f / 1280});
}

TEST_F(MultiPassEffectsTest, FastBlurWithBothDirectionsOffCopiesAndWarnsEachFrame) {
    PostEffect& fx = effect("fastblur");
    for (const char* p : {"Horizontal", "Vertical"}) fx.RegisterParameter(p);
    fx.Set("Horizontal", false);
    fx.Set("Vertical", false);
    engine::Image& image = renderer().cameraImage(*camera->GetNode()).pixels();
    // One pixel of its own colour, so that equality with the output shows a real copy and not two
    // blank images.
    image.set(1, 1, {200, 100, 50, 255});
    frame();
    frame();
    EXPECT_EQ(outputTarget().pixels(), image);
    EXPECT_EQ(renderer().drawLog().size(), 2u);
    EXPECT_EQ(renderer().drawLog()[0].material, posteffect::fastblur::kBlit);
    // Unlike the warnings about NaN and the cap, this one is repeated in the second frame.
    EXPECT_EQ(logged(engine::LogLevel::Warning, "Horizontal and Vertical both false"), 2);
}

TEST_F(MultiPassEffectsTest, MlaaTargetsSlotsAndPixelSize) {
    PostEffect& fx = effect("mlaa");
    auto& s = script<posteffect::mlaa>(fx);
    EXPECT_EQ(fx.post->order(), 310);
    // One pixel of the view: 1/720 = 0.0013889 and 1/1280 = 0.00078125.
    for (const auto* o : {s.edgeDection, s.blendweight, s.neighborblend})
        expectNear(std::get<Vec2>(*o->value("PIXEL_SIZE")), {0.0013889f, 0.00078125f});
    EXPECT_FALSE(s.simplecopygamma->value("PIXEL_SIZE"));
    EXPECT_EQ(s.edgeDection->material(), "comm:/documents/material/edgedetection.material");
    const engine::TextureFilter filters[] = {engine::TextureFilter::Linear, engine::TextureFilter::Nearest,
                                             engine::TextureFilter::Nearest};
    const engine::FrameTarget* targets[] = {s.Rt1, s.Rt2, s.Rt3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(targets[i]->size(), Vec2(720, 1280));
        EXPECT_EQ(targets[i]->mark(), engine::SwapMark::Unique);
        EXPECT_EQ(targets[i]->colorTexture()->options().minFilter, filters[i]);
        EXPECT_EQ(targets[i]->colorTexture()->options().magFilter, filters[i]);
    }
    auto& materials = world.resources().materials();
    for (const char* slot :
         {"TEXTURE_DIFFUSE_POINT", "TEXTURE_NEIGHBOR_BLEND", "TEXTURE_AREAMAP", "PIXEL_SIZE"})
        EXPECT_EQ(materials.published(slot), materials.slot(slot)->id) << slot;
    EXPECT_EQ(std::get<const engine::Texture*>(*s.blendweight->value("TEXTURE_AREAMAP")), s.areaMap);

    renderer().resizeView({1080, 1920});
    expectNear(std::get<Vec2>(*s.neighborblend->value("PIXEL_SIZE")), {1.0f / 1080, 1.0f / 1920});
    EXPECT_EQ(s.Rt3->size(), Vec2(720, 1280));

    // This script has loaded nothing, so its object pointers are null and the resize must pass
    // them by.
    posteffect::mlaa unloaded;
    unloaded.Resizeview({100, 100});
    EXPECT_FALSE(unloaded.edgeDection);
}

TEST_F(MultiPassEffectsTest, MlaaReadsTheOriginalTwiceAndNeverTheScene) {
    // With another effect in front, the image handed to mlaa differs from the camera's original,
    // so the test can tell which one mlaa reads.
    effect("hsladj");  // order 100: mlaa's Scene is its output
    PostEffect& fx = effect("mlaa");
    auto& s = script<posteffect::mlaa>(fx);
    frame();
    renderer().clearDrawLog();
    frame();
    const auto& log = renderer().drawLog();
    // One draw by hsladj and six by mlaa; the passes below are read from index 1 to leave the
    // first out.
    ASSERT_EQ(log.size(), 7u);
    const engine::FrameTarget* original = &sceneTarget();
    const engine::FrameTarget* out = &outputTarget();
    const std::vector<Pass> got =
        passes({s.Rt1, s.Rt2, s.Rt3}, {s.simplecopygamma, s.edgeDection, s.blendweight, s.neighborblend}, 1);
    // Rt1 and Rt3 are each used twice. Rt3 holds a copy of the original until both edge draws have
    // read it, then the output of blendweight; Rt1 holds edges until blendweight has read them,
    // then a fresh copy. The order of the draws therefore matters.
    const std::vector<Pass> expected = {{s.Rt3, s.simplecopygamma, original}, {s.Rt1, s.edgeDection, s.Rt3},
                                        {s.Rt2, s.edgeDection, s.Rt3},        {s.Rt3, s.blendweight, s.Rt1},
                                        {s.Rt1, s.simplecopygamma, original}, {out, s.neighborblend, s.Rt1}};
    EXPECT_EQ(got, expected);
    // Index 4 is the blendweight draw and 6 the neighborblend draw, each with a second input that
    // Pass doesn't hold.
    EXPECT_EQ(std::get<const engine::Texture*>(log[4].values.at("TEXTURE_DIFFUSE_POINT")),
              s.Rt2->colorTexture());
    EXPECT_EQ(std::get<const engine::Texture*>(log[6].values.at("TEXTURE_NEIGHBOR_BLEND")),
              s.Rt3->colorTexture());
}

}  // namespace
}  // namespace zarvoroot
