// The clip-art overlay: fitting rules, when it applies its configuration, and what reaches the pixels.
#include <gtest/gtest.h>

#include "platform/engine/render/OverlayPrograms.h"
#include "tests/common/posteffect/EffectFixture.h"
#include "zarvoroot/common/script/quorinutility/posteffect/clipart.h"

namespace zarvoroot {
namespace {

using engine::Rgba;
using engine::Vec2;

// Loads the effect with its two parameters registered and reads back what the script has sent to
// its render objects. Settings made through configure() and show() are checked after a frame()
// call, which is when the script picks them up.
class ClipartTest : public testing::EffectFixture {
  protected:
    // These tests read matrices and objects; drawing the view-size picture each frame is left out here
    // and checked in ClipartPixelTest.
    ClipartTest() {
        renderer().setProgram(posteffect::clipart::kTransformMaterial,
                              [](const engine::RenderObject&, engine::FrameTarget&) {});
    }
    // Hides the fixture's load(path). The call to effect() still reaches that one, because it is
    // resolved inside the base class.
    PostEffect& load() {
        PostEffect& fx = effect("clipart");
        fx.RegisterParameter("clipartConfig");
        fx.RegisterParameter("clipartTexture");
        return fx;
    }
    static void configure(PostEffect& fx, const std::string& config) { fx.Set("clipartConfig", config); }
    // The slot must already hold a matrix: the pointer is dereferenced unchecked, and std::get
    // throws for another kind of value.
    static engine::Mat4 matrix(posteffect::clipart& s) {
        return std::get<engine::Mat4>(*s.transformRenderer->value("CLIPART_TRANSFORM"));
    }
    engine::Texture* picture(int w, int h, Rgba colour) {
        engine::Texture* t = world.resources().createTexture();
        t->assign("test:picture", w, h, true, {});
        t->image().resize(w, h, colour);
        return t;
    }
    static void show(PostEffect& fx, const engine::Texture* t) {
        fx.Set("clipartTexture", engine::SlotValue(t));
    }
    // Comparing this count before and after a step shows whether the script built new render
    // objects.
    size_t objects(PostEffect& fx) { return fx.post->host().renderObjects().size(); }
};

// No frame is run, so these are the values in place straight after loading. The target already has
// the fixture's window size.
TEST_F(ClipartTest, DefaultsStretchAnEmptyPictureAndBlendByAlpha) {
    PostEffect& fx = load();
    auto& s = script<posteffect::clipart>(fx);
    EXPECT_EQ(fx.post->order(), 100);
    EXPECT_EQ(matrix(s), engine::Mat4(1.0f));
    EXPECT_EQ(s.blendRenderer->material(), posteffect::clipart::kAlphaMaterial);
    EXPECT_EQ(s.clipartTexture->width(), 4);
    EXPECT_EQ(s.clipartTexture->height(), 4);
    EXPECT_EQ(s.clipartConfig, R"({"size":[4,4],"transform":"match","blend":"alpha"})");
    EXPECT_EQ(s.transformTarget->size(), Vec2(720, 1280));
    EXPECT_EQ(s.transformTarget->mark(), engine::SwapMark::Unique);
}

TEST_F(ClipartTest, FittingRulesScaleWidePictureTallAndSmallPictures) {
    struct Case {
        int w, h;
        const char* transform;
        float sx, sy;
    };
    // The view is 720 by 1280, and the expected scales are fractions of it. For 1000 by 500,
    // "pixel" gives 1000 / 720 and 500 / 1280. "fit" takes the smaller ratio, 0.72, which makes
    // 720 by 360 and so 1 and 0.28125. "fill" takes the larger, 2.56, which makes 2560 by 1280 and
    // so 3.5556 and 1. "match" and "stretch" ignore the proportions.
    const Case cases[] = {
        {360, 640, "pixel", 0.5f, 0.5f},
        {360, 640, "fit", 1, 1},
        {360, 640, "fill", 1, 1},
        {1000, 500, "fit", 1, 0.28125f},
        {1000, 500, "fill", 3.5556f, 1},
        {1000, 500, "pixel", 1.3889f, 0.390625f},
        {500, 1000, "fit", 0.8889f, 1},
        {500, 1000, "fill", 1, 1.125f},
        {100, 100, "pixel", 0.13889f, 0.078125f},
        {100, 100, "fit", 1, 0.5625f},
        {100, 100, "fill", 1.7778f, 1},
        {100, 100, "match", 1, 1},
        {100, 100, "stretch", 1, 1},
    };
    PostEffect& fx = load();
    auto& s = script<posteffect::clipart>(fx);
    for (const auto& c : cases) {
        // The cases share one effect, so each configuration has to replace the one before it
        // completely.
        configure(fx, "{\"size\":[" + std::to_string(c.w) + "," + std::to_string(c.h) + "],\"transform\":\"" +
                          c.transform + "\"}");
        frame();
        const engine::Mat4 m = matrix(s);
        EXPECT_NEAR(m[0][0], c.sx, 1e-4) << c.w << "x" << c.h << " " << c.transform;
        EXPECT_NEAR(m[1][1], c.sy, 1e-4) << c.w << "x" << c.h << " " << c.transform;
        EXPECT_EQ(m[2][2], 1);
        EXPECT_EQ(m[3], engine::Vec4(0, 0, 0, 1));
    }
}

TEST_F(ClipartTest, AppliesOnlyWhatChanged) {
    PostEffect& fx = load();
    auto& s = script<posteffect::clipart>(fx);
    const std::string config = R"({"size":[360,640],"transform":"pixel","blend":"screen"})";
    configure(fx, config);
    frame();
    EXPECT_EQ(s.blendRenderer->material(), posteffect::clipart::kScreenMaterial);
    // Counted after the first frame, so that objects built for the screen blend are already
    // included.
    const size_t made = objects(fx);
    const int writes = s.transformRenderer->writes("CLIPART_TRANSFORM");
    // Setting an equal string again must cause neither a new object nor another matrix write.
    configure(fx, config);
    frame();
    EXPECT_EQ(objects(fx), made);
    EXPECT_EQ(s.transformRenderer->writes("CLIPART_TRANSFORM"), writes);

    const int pictures = s.transformRenderer->writes("TEXTURE_DIFFUSE");
    show(fx, picture(2, 2, {}));
    frame();
    // The second frame shows that an unchanged picture is not sent again: the write count rises by
    // one over both frames.
    frame();
    EXPECT_EQ(s.transformRenderer->writes("TEXTURE_DIFFUSE"), pictures + 1);
    EXPECT_EQ(objects(fx), made);
    EXPECT_EQ(s.transformRenderer->writes("CLIPART_TRANSFORM"), writes);

    const engine::FrameTarget* before = s.transformTarget.get();
    // The resize takes effect without a frame. The target is replaced, and the 360 wide picture
    // now spans the 360 wide view, so its scale goes from 0.5 to 1 while the blend mode stays.
    renderer().resizeView({360, 640});
    EXPECT_NE(s.transformTarget.get(), before);
    EXPECT_EQ(s.transformTarget->size(), Vec2(360, 640));
    EXPECT_EQ(objects(fx), made + 1);
    EXPECT_NEAR(matrix(s)[0][0], 1, 1e-6);
    EXPECT_EQ(s.blendRenderer->material(), posteffect::clipart::kScreenMaterial);
}

TEST_F(ClipartTest, AnUnusableConfigurationIsReportedOnceAndChangesNothing) {
    PostEffect& fx = load();
    auto& s = script<posteffect::clipart>(fx);
    configure(fx, R"({"size":[360,640],"transform":"pixel"})");
    frame();
    const size_t made = objects(fx);
    // In turn: broken JSON, an array in place of an object, a zero width, a size that is not an
    // array, and a width far too large.
    for (const char* bad : {R"({"size":[360,640)", "[1,2]", R"({"size":[0,640]})", R"({"size":"big"})",
                            R"({"size":[1e300,1]})"}) {
        configure(fx, bad);
        frame();
        // A second frame with the same bad text must not log again, which is why five texts give
        // five lines below.
        frame();
        EXPECT_NEAR(matrix(s)[0][0], 0.5f, 1e-6) << bad;
        EXPECT_EQ(objects(fx), made) << bad;
    }
    EXPECT_EQ(logged(engine::LogLevel::Error, "configuration in force stays"), 5);
    // An accepted configuration does not inherit from the last one. Without a "transform" the
    // scale returns from 0.5 to the default 1, and "multiply" ends up with the alpha material.
    configure(fx, R"({"blend":"multiply"})");
    frame();
    EXPECT_EQ(matrix(s), engine::Mat4(1.0f));
    EXPECT_EQ(s.blendRenderer->material(), posteffect::clipart::kAlphaMaterial);
}

class ClipartPixelTest : public ClipartTest {
  protected:
    // The base constructor runs first and installs the empty program, so the real programs must be
    // installed here, afterwards. The window is set to 8 by 4 to match the camera, which lets the
    // fitted pictures end on whole pixels.
    ClipartPixelTest() {
        engine::installOverlayPrograms(renderer());
        world.setWindowSize({8, 4});
        renderer().cameraImage(*camera->GetNode()).pixels().fill(kScene);
    }
    static constexpr Rgba kScene{10, 20, 30, 255};
    static constexpr Rgba kRed{255, 0, 0, 255};
    const engine::Image& result() { return renderer().cameraResult(*camera->GetNode())->pixels(); }
    // Columns of one row: 's' the scene, any other letter `blended`.
    void expectRow(int y, const std::string& row, Rgba blended = kRed) {
        for (int x = 0; x < 8; ++x) {
            const Rgba want = row[x] == 's' ? kScene : blended;
            EXPECT_EQ(result().at(x, y), want) << "pixel " << x << "," << y;
        }
    }
};

TEST_F(ClipartPixelTest, TheUncoveredAreaShowsTheScene) {
    PostEffect& fx = load();
    show(fx, picture(2, 2, kRed));
    // The configured size decides the shape, not the 2 by 2 texture. A 2 by 4 picture already has
    // the view's height, so it keeps its width and covers the middle columns 3 and 4.
    configure(fx, R"({"size":[2,4],"transform":"fit"})");
    frame();
    for (int y = 0; y < 4; ++y) expectRow(y, "sssccsss");

    // Unscaled, 4 by 2 covers columns 2 to 5 of rows 1 and 2.
    configure(fx, R"({"size":[4,2],"transform":"pixel","blend":"screen"})");
    frame();
    // Screen blending gives a + b - a * b on a 0 to 1 scale: red stays full, and where the picture
    // has 0 the scene's 20 and 30 remain.
    const Rgba screened{255, 20, 30, 255};
    expectRow(0, "ssssssss");
    expectRow(1, "ssccccss", screened);
    expectRow(2, "ssccccss", screened);
    expectRow(3, "ssssssss");
}

// The default picture is stretched over the whole view, so every pixel checked here has been
// through the blend.
TEST_F(ClipartPixelTest, TheEmptyDefaultPictureLeavesTheScene) {
    load();
    frame();
    for (int y = 0; y < 4; ++y) expectRow(y, "ssssssss");
}

}  // namespace
}  // namespace zarvoroot
