// The twenty image filters: materials, order numbers, the values they start with and what a resize does.
#include <gtest/gtest.h>

#include <numbers>

#include "tests/common/posteffect/EffectFixture.h"
#include "zarvoroot/common/script/filter/ImageFilter.h"

namespace zarvoroot {
namespace {

using engine::SlotValue;
using engine::Vec1;
using engine::Vec2;
using engine::Vec4;

class ImageFiltersTest : public testing::EffectFixture {};

// Compares each filter's order and material values with the table right after loading, before a
// frame or a resize can change them.
TEST_F(ImageFiltersTest, OrderNumbersAndStartingValues) {
    struct Case {
        const char* name;
        int order;
        std::vector<std::pair<const char*, SlotValue>> values;
    };
    // One pixel of the 720 by 1280 view, across and down.
    const float third = 1.0f / 720, quarter = 1.0f / 1280;
    const std::vector<Case> cases = {
        {"addblendfilter", 115, {{"AlPHA", Vec1(0.4f)}}},
        {"brightnessfilter", 109, {{"BRIGHTNESS", Vec1(0.0f)}}},
        {"bulgedistortion",
         117,
         {{"RADIUS", Vec1(0.5f)}, {"SCALE", Vec1(0.5f)}, {"ASPECT_RATIO", Vec1(720.0f / 1280)}}},
        {"colorinvertfilter", 108, {{"COUNT", Vec1(1.0f)}}},
        {"contrastfilter", 111, {{"CONTRAST", Vec1(0.5f)}}},
        {"fainted", 118, {{"COUNT", Vec1(0.0f)}, {"MAX_BIAS", Vec1(0.05f)}, {"SPEED", Vec1(0.5f)}}},
        {"fourimg", 200, {{"RATIOASPECT", Vec1(1280.0f / 720)}}},
        {"mirror", 200, {{"UNIFORM_SCALE", Vec1(0.5f)}}},
        {"radialblur", 123, {{"SPACE", Vec1(0.015f)}}},
        {"rgb2gray", 102, {{"COUNT", Vec1(0.2617993877991494f)}}},
        {"saturationfilter", 112, {{"SATURATION", Vec1(0.7f)}}},
        {"sharpen", 119, {{"SHARPNESS", Vec1(0.7f)}, {"PIXEL_OFFSETS", Vec2(third, quarter)}}},
        {"siximg", 201, {{"RATIOASPECT", Vec1(1280.0f / 720)}}},
        {"sobel", 117, {{"PIXEL_OFFSETS", Vec2(third, quarter)}, {"EDGE_STRENGTH", Vec1(0.3f)}}},
        {"soulhit", 119, {{"COUNT", Vec1(0.0f)}, {"AMPLIFY_SCALE", Vec1(10.0f)}}},
        {"stretchdistortion", 120, {}},
        {"thresholding", 100, {{"UNIFORM_THRESHOLD", Vec1(0.5f)}}},
        {"toning",
         122,
         {{"RED_TONING", Vec4(0.0f, 0.5198f, 0.4801f, 0.0f)},
          {"GREEN_TONING", Vec4(0.0f, 0.0f, 0.9337f, 0.1175f)},
          {"BLUE_TONING", Vec4(0.0f, -0.1728f, 1.1728f, 0.0f)}}},
        {"twomirror", 116, {}},
        {"waterripple", 107, {{"COUNT", Vec1(0.0f)}}},
    };
    // Ties the table to the filter list by count, so a filter added without a row here fails at
    // once.
    ASSERT_EQ(cases.size(), filter::filters().size());
    for (const auto& c : cases) {
        PostEffect& fx = filter(c.name);
        EXPECT_EQ(fx.post->order(), c.order) << c.name;
        for (const auto& [slot, value] : c.values) {
            // A slot without a value gives null, and the assertion ends the test before the
            // pointer is read.
            const SlotValue* v = object(fx).value(slot);
            ASSERT_TRUE(v) << c.name << " " << slot;
            EXPECT_EQ(engine::describe(*v), engine::describe(value)) << c.name << " " << slot;
        }
        // Nothing but the listed values (and the picture of addblendfilter).
        const size_t extra = std::string(c.name) == "addblendfilter" ? 1 : 0;
        EXPECT_EQ(object(fx).values().size(), c.values.size() + extra) << c.name;
    }
}

TEST_F(ImageFiltersTest, MaterialPathsKeepTheirLetters) {
    // The folder is spelled filter in one path and Filter in the other, and both spellings must
    // stay as they are.
    EXPECT_EQ(object(filter("sobel")).material(), "comm:documents/filter/material/sobel.material");
    EXPECT_EQ(object(filter("fourimg")).material(), "comm:documents/Filter/material/fourimg.material");
    PostEffect& blend = filter("addblendfilter");
    const engine::Texture* picture = std::get<const engine::Texture*>(*object(blend).value("MIX_TEXTURE"));
    EXPECT_EQ(picture->path(), "comm:documents/material/background.jpg");
    EXPECT_EQ(picture->options().wrapS, engine::TextureWrap::Border);
    EXPECT_EQ(world.resources().materials().slot("SQUARE_COORDINATE")->kind, engine::SlotKind::Internal);
}

TEST_F(ImageFiltersTest, OnlyBulgeAndSobelFollowASizeChange) {
    PostEffect& sobel = filter("sobel");
    PostEffect& bulge = filter("bulgedistortion");
    PostEffect& sharpen = filter("sharpen");
    PostEffect& four = filter("fourimg");
    PostEffect& six = filter("siximg");
    sobel.RegisterParameter("EDGE_STRENGTH");
    // The 0.9 shows that a resize sends sobel's starting values again and not just the pixel step:
    // afterwards EDGE_STRENGTH is back at 0.3.
    sobel.Set("EDGE_STRENGTH", 0.9);
    renderer().resizeView({1280, 720});
    EXPECT_EQ(sent<Vec2>(sobel, "PIXEL_OFFSETS"), Vec2(1.0f / 1280, 1.0f / 720));
    EXPECT_FLOAT_EQ(sent1(sobel, "EDGE_STRENGTH"), 0.3f);
    // bulgedistortion sends width over height, 720/1280 at the start and 1280/720 once the view is
    // turned.
    EXPECT_FLOAT_EQ(sent1(bulge, "ASPECT_RATIO"), 1280.0f / 720);
    // sharpen has the same slot as sobel but keeps the step of the view it was loaded in.
    EXPECT_EQ(sent<Vec2>(sharpen, "PIXEL_OFFSETS"), Vec2(1.0f / 720, 1.0f / 1280));
    // This is still the starting height over width. In the new view that ratio would be 720/1280;
    // the equal number from bulgedistortion above is a width over height.
    EXPECT_FLOAT_EQ(sent1(four, "RATIOASPECT"), 1280.0f / 720);
    EXPECT_FLOAT_EQ(sent1(six, "RATIOASPECT"), 1280.0f / 720);
}

TEST_F(ImageFiltersTest, FiltersSharingASlotKeepTheirOwnValues) {
    PostEffect& ripple = filter("waterripple");
    PostEffect& gray = filter("rgb2gray");
    ripple.RegisterParameter("COUNT");
    ripple.Set("COUNT", 3.0);
    // Both filters draw in these frames, so a value leaking through the shared slot name would
    // show: after 3 is set on waterripple, rgb2gray must still hold pi/12, about 0.2618.
    frame();
    frame();
    EXPECT_FLOAT_EQ(sent1(ripple, "COUNT"), 3.0f);
    EXPECT_FLOAT_EQ(sent1(gray, "COUNT"), static_cast<float>(std::numbers::pi / 12));
    EXPECT_EQ(world.resources().materials().registrations("COUNT"), 2);
}

// twomirror starts with no values of its own, so whatever its draw carries was added by the frame.
TEST_F(ImageFiltersTest, EveryFrameSendsOnlyTheInputTexture) {
    PostEffect& fx = filter("twomirror");
    frame();
    ASSERT_EQ(renderer().drawLog().size(), 1u);
    const auto& draw = renderer().drawLog()[0];
    ASSERT_EQ(draw.values.size(), 1u);
    // As the first effect on the camera it reads the camera's own image.
    EXPECT_EQ(std::get<const engine::Texture*>(draw.values.at("TEXTURE_DIFFUSE")),
              renderer().cameraImage(*camera->GetNode()).colorTexture());
    EXPECT_EQ(draw.material, "comm:documents/filter/material/twomirror.material");
    EXPECT_EQ(fx.post->processCount(), 1);
}

}  // namespace
}  // namespace zarvoroot
