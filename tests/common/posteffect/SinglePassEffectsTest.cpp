// The nine single-pass post effects: order numbers, conversions, what they send and when.
#include <gtest/gtest.h>

#include "tests/common/posteffect/EffectFixture.h"
#include "zarvoroot/common/script/quorinutility/posteffect/alphachange.h"
#include "zarvoroot/common/script/quorinutility/posteffect/hsladj.h"
#include "zarvoroot/common/script/quorinutility/posteffect/lut.h"
#include "zarvoroot/common/script/quorinutility/posteffect/radialblur.h"
#include "zarvoroot/common/script/quorinutility/posteffect/rgbseperate.h"
#include "zarvoroot/common/script/quorinutility/posteffect/tunes.h"

namespace zarvoroot {
namespace {

using engine::SlotValue;
using engine::Vec1;
using engine::Vec2;
using engine::Vec3;

class SinglePassEffectsTest : public testing::EffectFixture {};

TEST_F(SinglePassEffectsTest, OrderNumbersAndMaterials) {
    struct Case {
        const char* name;
        int order;
        const char* material;  // as handed to the host; resolved ones end with it
    };
    const Case cases[] = {
        {"hsladj", 100, "comm:documents/material/hsladj.material"},
        {"invert", 100, "comm:documents/material/invert.material"},
        {"tunes", 100, "comm:documents/material/tunes.material"},
        {"pdenoise", 100, "comm:documents/material/denoise.material"},
        {"radialblur", 100, "comm:documents/material/radialblur.material"},
        {"alphachange", 310, "/comm/documents/material/alphachange.material"},
        {"laplacesharp", 310, "/comm/documents/material/laplacesharp.material"},
        {"lut", 310, "/comm/documents/material/lut.material"},
        {"rgbseperate", 320, "/comm/documents/material/rgbseperate.material"},
    };
    for (const auto& c : cases) {
        PostEffect& fx = effect(c.name);
        EXPECT_EQ(fx.post->order(), c.order) << c.name;
        const std::string& m = object(fx).material();
        EXPECT_TRUE(m.ends_with(c.material)) << c.name << ": " << m;
    }
}

TEST_F(SinglePassEffectsTest, HueTurnsAndPercentagesAreSentConverted) {
    struct Case {
        float hue, sat, lum;
        float sentHue, sentSat, sentLum;
    };
    // Hue drops whole turns and is sent as a part of a turn, keeping its sign: 450 leaves 90, and
    // 90/360 = 0.25, while -90 gives -0.25 and 360 gives 0. Saturation and luminance are
    // percentages divided by 100.
    const Case cases[] = {
        {450, -50, 20, 0.25f, -0.5f, 0.2f}, {-90, 100, 0, -0.25f, 1.0f, 0.0f}, {360, 0, -100, 0, 0, -1.0f}};
    for (const auto& c : cases) {
        PostEffect& fx = effect("hsladj");
        for (const char* f : {"hueAdj", "satAdj", "lumAdj"}) fx.RegisterParameter(f);
        fx.Set("hueAdj", SlotValue(Vec1(c.hue)));
        fx.Set("satAdj", SlotValue(Vec1(c.sat)));
        fx.Set("lumAdj", SlotValue(Vec1(c.lum)));
        frame();
        EXPECT_NEAR(sent1(fx, "HSLADJ_HUE"), c.sentHue, 1e-6) << c.hue;
        EXPECT_NEAR(sent1(fx, "HSLADJ_SAT"), c.sentSat, 1e-6);
        EXPECT_NEAR(sent1(fx, "HSLADJ_LUM"), c.sentLum, 1e-6);
    }
}

TEST_F(SinglePassEffectsTest, OnChangeEffectsSendOnlyWhatChanged) {
    PostEffect& fx = effect("hsladj");
    // The first write happens while the effect is being set up, before any frame has run; the two
    // idle frames that follow must not add another.
    EXPECT_EQ(object(fx).writes("HSLADJ_HUE"), 1);
    frame();
    frame();
    EXPECT_EQ(object(fx).writes("HSLADJ_HUE"), 1);
    fx.RegisterParameter("hueAdj");
    fx.Set("hueAdj", SlotValue(Vec1(180)));
    frame();
    // Setting the same 180 again is not a change. The total of 2 is the write at set-up plus the
    // one for the first 180.
    fx.Set("hueAdj", SlotValue(Vec1(180)));
    frame();
    EXPECT_EQ(object(fx).writes("HSLADJ_HUE"), 2);
    // Changes are tracked per parameter: the new hue does not cause the saturation to be sent
    // again.
    EXPECT_EQ(object(fx).writes("HSLADJ_SAT"), 1);

    PostEffect& inv = effect("invert");
    EXPECT_FLOAT_EQ(sent1(inv, "BLEND_FACTOR"), 1.0f);
    inv.RegisterParameter("blendFactor");
    // The blend factor is a percentage: 40 is sent as 0.4, and the 1.0 sent at set-up corresponds
    // to 100.
    inv.Set("blendFactor", SlotValue(Vec1(40)));
    frame();
    EXPECT_FLOAT_EQ(sent1(inv, "BLEND_FACTOR"), 0.4f);
}

TEST_F(SinglePassEffectsTest, TunesSendsItsDefaultsAndTheSecondNameWins) {
    PostEffect& fx = effect("tunes");
    EXPECT_EQ(sent<Vec3>(fx, "COLOR_DARK"), Vec3(1, 0, 0));
    EXPECT_EQ(sent<Vec3>(fx, "COLOR_MIDDLE"), Vec3(0, 1, 0));
    EXPECT_EQ(sent<Vec3>(fx, "COLOR_LIGHT"), Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(sent1(fx, "BLEND_FACTOR"), 1.0f);
    fx.RegisterParameter("colorLight");
    fx.RegisterParameter("TUNES_COLOR_LIGHT");
    fx.RegisterParameter("TUNES_ORIGIN_PERCENTAGE");
    // Both names feed the slot COLOR_LIGHT, with channels from 0 to 255 divided by 255. The first
    // value would arrive as (1, 1, 0), the second as (0, 1, 1), so the result tells which of them
    // was used.
    fx.Set("colorLight", SlotValue(Vec3(255, 255, 0)));
    fx.Set("TUNES_COLOR_LIGHT", SlotValue(Vec3(0, 255, 255)));
    fx.Set("TUNES_ORIGIN_PERCENTAGE", SlotValue(Vec1(50)));
    frame();
    EXPECT_EQ(sent<Vec3>(fx, "COLOR_LIGHT"), Vec3(0, 1, 1));
    EXPECT_FLOAT_EQ(sent1(fx, "BLEND_FACTOR"), 0.5f);
}

TEST_F(SinglePassEffectsTest, LaplaceSharpSendsItsStrengthEveryFrame) {
    PostEffect& fx = effect("laplacesharp");
    EXPECT_FLOAT_EQ(sent1(fx, "SHARPEN_STRENGTH"), 0.0f);
    EXPECT_EQ(sent<Vec2>(fx, "TARGETSIZE"), Vec2(720, 1280));
    EXPECT_EQ(world.resources().materials().slot("LAPLACE_COORDNATE")->kind, engine::SlotKind::Internal);
    fx.RegisterParameter("sharpStrength");
    // A strength of 40 reaches the material as 1, so the figure is converted on the way and not
    // passed through raw.
    fx.Set("sharpStrength", 40.0);
    frame();
    frame();
    EXPECT_FLOAT_EQ(sent1(fx, "SHARPEN_STRENGTH"), 1.0f);
    // One write at set-up plus one for each of the two frames, although the strength did not
    // change between them. This differs from hsladj, which stays quiet until a value changes.
    EXPECT_EQ(object(fx).writes("SHARPEN_STRENGTH"), 3);
    // No frame runs between the resize and the check, so the new size has to be sent by the resize
    // itself.
    renderer().resizeView({1280, 720});
    EXPECT_EQ(sent<Vec2>(fx, "TARGETSIZE"), Vec2(1280, 720));
}

TEST_F(SinglePassEffectsTest, LutLoadsATableOncePerNewPath) {
    PostEffect& fx = effect("lut");
    auto& s = script<posteffect::lut>(fx);
    const engine::Texture* first = std::get<const engine::Texture*>(*object(fx).value("LOOKUPTABLE"));
    EXPECT_EQ(first->path(), "docs:lutpics/lut.png");
    // Nearest filtering returns table entries as stored, without blending neighbours, and Clamp
    // keeps coordinates beyond the edge on the border texels.
    EXPECT_EQ(first->options().minFilter, engine::TextureFilter::Nearest);
    EXPECT_EQ(first->options().wrapS, engine::TextureWrap::Clamp);
    // The count is taken after the default table is loaded, so later differences come from path
    // changes alone.
    const size_t textures = world.resources().textures().size();
    fx.RegisterParameter("lutPath");
    // This is the path already loaded at set-up, so the frame must not create another texture.
    fx.Set("lutPath", std::string("docs:lutpics/lut.png"));
    frame();
    EXPECT_EQ(world.resources().textures().size(), textures);
    fx.Set("lutPath", std::string("docs:lutpics/warm.png"));
    // Two frames run with the new path, yet one texture is added: the load belongs to the change
    // of path, and lastLutPath holds the path that was loaded.
    frame();
    frame();
    EXPECT_EQ(world.resources().textures().size(), textures + 1);
    EXPECT_EQ(s.table->path(), "docs:lutpics/warm.png");
    // The script's table pointer and the material slot must name the same texture, or the effect
    // would go on drawing with the old table.
    EXPECT_EQ(std::get<const engine::Texture*>(*object(fx).value("LOOKUPTABLE")), s.table);
    EXPECT_EQ(s.lastLutPath, "docs:lutpics/warm.png");
}

TEST_F(SinglePassEffectsTest, RadialBlurScaleEveryFrameAndItsCentreBackToTheMiddleOnResize) {
    PostEffect& fx = effect("radialblur");
    auto& s = script<posteffect::radialblur>(fx);
    EXPECT_EQ(sent<Vec2>(fx, "UNIFORM_BLUR_CENTER"), Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sent1(fx, "UNIFORM_BLUR_SCALE"), 0.0f);
    // The centre is given in pixels and sent as a fraction of the view at once, without a frame:
    // 72/720 = 0.1 and 128/1280 = 0.1.
    s.SetBlurCenter({72, 128});
    EXPECT_EQ(sent<Vec2>(fx, "UNIFORM_BLUR_CENTER"), Vec2(0.1f, 0.1f));
    fx.RegisterParameter("UNIFORM_BLUR_SCALE");
    // The uniform's own name is not the parameter that drives the scale. Setting it to 5 leaves 0
    // in the material after the frame, whereas BlurScale = 100 arrives as 0.018.
    fx.Set("UNIFORM_BLUR_SCALE", 5.0);
    frame();
    EXPECT_FLOAT_EQ(sent1(fx, "UNIFORM_BLUR_SCALE"), 0.0f);
    fx.RegisterParameter("BlurScale");
    fx.Set("BlurScale", SlotValue(Vec1(100)));
    frame();
    EXPECT_FLOAT_EQ(sent1(fx, "UNIFORM_BLUR_SCALE"), 0.018f);
    EXPECT_EQ(sent<Vec2>(fx, "UNIFORM_BLUR_CENTER"), Vec2(0.1f, 0.1f));
    // The centre set in pixels does not survive a change of size; the resize puts (0.5, 0.5) back
    // without waiting for a frame.
    renderer().resizeView({1280, 720});
    EXPECT_EQ(sent<Vec2>(fx, "UNIFORM_BLUR_CENTER"), Vec2(0.5f, 0.5f));
}

TEST_F(SinglePassEffectsTest, RgbSeperateSamplesWithItsOwnWrapAndPutsTheScenesBack) {
    PostEffect& fx = effect("rgbseperate");
    auto& s = script<posteffect::rgbseperate>(fx);
    std::vector<std::pair<engine::TextureWrap, engine::TextureWrap>> atDraw;
    // The wrap mode differs from the scene's own only while the effect draws, so it has to be
    // recorded from inside the draw; after the frame the texture shows its old modes again.
    renderer().setProgram(object(fx).material(), [&](const engine::RenderObject& o, engine::FrameTarget&) {
        atDraw.push_back(std::get<const engine::Texture*>(*o.value("TEXTURE_SCREEN"))->wrap());
    });
    const engine::Texture* scene = renderer().cameraImage(*camera->GetNode()).colorTexture();
    const auto before = scene->wrap();
    frame();
    EXPECT_EQ(scene->wrap(), before);
    ASSERT_EQ(atDraw.size(), 1u);
    EXPECT_EQ(atDraw[0], std::make_pair(engine::TextureWrap::Border, engine::TextureWrap::Border));
    // The scene image is bound to TEXTURE_SCREEN, and the usual diffuse slot stays empty.
    EXPECT_FALSE(object(fx).value(engine::RenderObject::kDiffuseTexture));
    EXPECT_EQ(sent<Vec2>(fx, "UNIFORM_USE_BORDER"), Vec2(1, 1));

    s.SetScaleR(2, 3);
    // SetWrap also updates UseBorder, one component per axis: Clamp on both gives (0, 0), where
    // the Border default had sent (1, 1).
    s.SetWrap(engine::TextureWrap::Clamp, engine::TextureWrap::Clamp);
    EXPECT_EQ(s.UseBorder, Vec2(0, 0));
    fx.RegisterParameter("WrapS");
    // Setting the WrapS parameter changes the mode used in the draw but leaves UseBorder at (0,
    // 0). The second draw therefore sees Border on S and Clamp on T.
    fx.Set("WrapS", static_cast<double>(engine::TextureWrap::Border));
    frame();
    EXPECT_EQ(s.UseBorder, Vec2(0, 0));
    EXPECT_EQ(sent<Vec2>(fx, "UNIFORM_SCALE_R"), Vec2(2, 3));
    EXPECT_EQ(atDraw[1], std::make_pair(engine::TextureWrap::Border, engine::TextureWrap::Clamp));
    // Two frames make two writes, although the blue offset was never set: this effect resends its
    // values without looking for a change.
    EXPECT_EQ(object(fx).writes("UNIFORM_OFFSET_B"), 2);
}

TEST_F(SinglePassEffectsTest, AlphaChangeClearsDepthAndStencilToo) {
    PostEffect& fx = effect("alphachange");
    // The defaults leave the picture as it is: zoom 1, alpha 1 and no offset.
    EXPECT_FLOAT_EQ(sent1(fx, "ALPHA_ZOOMSCALE"), 1.0f);
    EXPECT_FLOAT_EQ(sent1(fx, "ALPHA_ALPHAVALUE"), 1.0f);
    EXPECT_EQ(sent<Vec2>(fx, "ALPHA_XYOFFSET"), Vec2(0, 0));
    frame();
    const engine::FrameTarget* out = renderer().cameraResult(*camera->GetNode());
    ASSERT_TRUE(out);
    // The frame's one clear must be the full kind; a clear of colour alone would be counted by
    // colorClears instead.
    EXPECT_EQ(out->fullClears(), 1);
    EXPECT_EQ(out->colorClears(), 0);
}

TEST_F(SinglePassEffectsTest, DenoiseOffsetsFollowTheSize) {
    PostEffect& fx = effect("pdenoise");
    // The offsets are the size of one pixel in texture coordinates, 1/720 across and 1/1280 down,
    // and are present before the first frame.
    EXPECT_EQ(sent<Vec2>(fx, "PIXEL_OFFSETS"), Vec2(1.0f / 720, 1.0f / 1280));
    EXPECT_EQ(world.resources().materials().slot("SQUARE_COORDNATE")->kind, engine::SlotKind::Internal);
}

}  // namespace
}  // namespace zarvoroot
