/*
 * Checks the quads, materials, scale and layer box of a text node that draws from a
 * signed-distance font described by a JSON file. The fixture writes a small font with three glyphs
 * into the world's file system, and each test then builds its own node from that path. Outline and
 * shadow setters run before CreateResource, which turns the text into four vertices and six
 * indices per character and sets up the material passes. Scale and layer calls follow creation and
 * are read back through the getters.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/SDFTextNode.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace zarvoroot {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

class SDFTextNodeTest : public ::testing::Test {
  protected:
    // The font must be on disk before a node is constructed, because the node's constructor
    // already looks for it. For each glyph the first two numbers are the texture origin and the
    // last two the width and height, as the expected quads and texture coordinates show.
    SDFTextNodeTest() {
        world.files().makeDirectory("docs:fonts");
        world.files().write(
            "docs:fonts/sdf.json",
            R"({"glyphs": {"A": [0.0, 0.0, 8, 4], "b": [0.5, 0.25, 6, 4], " ": [0.75, 0.0, 2, 4]}})");
    }
    // x of the quad's four corners, in the order pushed.
    std::vector<float> quadX(const SDFTextNode& t, size_t quad) {
        const int pos = t.vertexstream->attributeIndex(engine::vertex_attribute::kPosition);
        std::vector<float> xs;
        // Quads do not share vertices, so quad 1 is read from vertices 4 to 7.
        for (size_t i = 0; i < 4; ++i) xs.push_back(t.vertexstream->get(pos, quad * 4 + i).x);
        return xs;
    }
    engine::World world;
};

TEST_F(SDFTextNodeTest, GlyphsSitOnTheBaselineFromTheOriginToTheRight) {
    SDFTextNode text("docs:fonts/sdf.json");
    text.CreateResource("Ab");
    ASSERT_EQ(text.vertexstream->vertexCount(), 8u);
    EXPECT_EQ(quadX(text, 0), (std::vector<float>{0, 0, 8, 8}));
    // Each glyph starts where the one before it ended: "A" is 8 wide, so "b" with width 6 runs
    // from 8 to 14.
    EXPECT_EQ(quadX(text, 1), (std::vector<float>{8, 8, 14, 14}));
    const int uv = text.vertexstream->attributeIndex(engine::vertex_attribute::kTexCoord0);
    // Vertex 5 is the second corner of "b". Its u is the origin's 0.5 and its v is 0.25 plus the
    // height 4, so the size is added as it stands in the JSON, without normalising.
    EXPECT_EQ(Vec2(text.vertexstream->get(uv, 5)), Vec2(0.5f, 4.25f));
    // The second quad repeats the first one's pattern with 4 added to every index.
    EXPECT_EQ(text.indicesstream->values, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
    EXPECT_EQ(text.render->meshPath(), "");
    EXPECT_EQ(text.render->texture(engine::predefined_slot::kDiffuseTexture)->path(),
              "docs:lutpics/normal.png");
    EXPECT_EQ(text.tex->options().wrapS, engine::TextureWrap::Clamp);
}

TEST_F(SDFTextNodeTest, BlanksGetQuadsToo) {
    SDFTextNode text("docs:fonts/sdf.json");
    text.CreateResource("A A");
    EXPECT_EQ(text.vertexstream->vertexCount(), 12u);
    // The blank is 2 wide and moves the pen like any glyph, so the last "A" starts at 8 + 2 = 10
    // and ends at 18.
    EXPECT_EQ(quadX(text, 2), (std::vector<float>{10, 10, 18, 18}));
}

TEST_F(SDFTextNodeTest, WithoutSettersOnePlainBlackPass) {
    SDFTextNode text("docs:fonts/sdf.json");
    text.CreateResource("A");
    ASSERT_EQ(text.render->materialPasses().size(), 1u);
    EXPECT_EQ(text.lyricMaterialEntity->material, "comm:documents/material/sdffont.material");
    EXPECT_EQ(std::get<float>(text.lyricMaterialEntity->params.at("OUTLINE_STRENGTH")), 0.0f);
    const int col = text.vertexstream->attributeIndex(engine::vertex_attribute::kColor);
    EXPECT_EQ(text.vertexstream->get(col, 0), Vec4(0, 0, 0, 1));
    EXPECT_FALSE(text.render->hasProperty(engine::render_property::kCull));
    EXPECT_EQ(world.resources().materials().slot("SMOOTH_DELTA")->kind, engine::SlotKind::Internal);
}

TEST_F(SDFTextNodeTest, AShadowAddsItsPassFirst) {
    SDFTextNode text("docs:fonts/sdf.json");
    text.SetOutlineParams(0.4f, {1, 1, 1, 1});
    text.SetShadowParams({2, -2}, {0, 0, 0, 0.5f});
    text.CreateResource("A");
    ASSERT_EQ(text.render->materialPasses().size(), 2u);
    // The shadow pass is held in outlineMaterialEntity, whatever that name suggests, and stands
    // before the main pass in the list.
    EXPECT_EQ(text.render->materialPasses()[0].get(), text.outlineMaterialEntity);
    const auto& shadow = text.outlineMaterialEntity->params;
    // Each pass has the other's effect switched off: the shadow pass gets outline strength 0, and
    // the main pass a fully transparent shadow colour.
    EXPECT_EQ(std::get<float>(shadow.at("OUTLINE_STRENGTH")), 0.0f);
    EXPECT_EQ(std::get<Vec2>(shadow.at("SHADOW_OFFSET")), Vec2(2, -2));
    EXPECT_EQ(std::get<Vec4>(shadow.at("SHADOW_COLOR")), Vec4(0, 0, 0, 0.5f));
    const auto& main = text.lyricMaterialEntity->params;
    EXPECT_EQ(std::get<float>(main.at("OUTLINE_STRENGTH")), 0.4f);
    EXPECT_EQ(std::get<Vec4>(main.at("SHADOW_COLOR")), Vec4(0, 0, 0, 0));
    EXPECT_EQ(text.shadow_strength, 1);
}

TEST_F(SDFTextNodeTest, SizeIsTenAfterCreationAndScalesCompound) {
    SDFTextNode text("docs:fonts/sdf.json");
    text.CreateResource("A");
    EXPECT_EQ(text.GetSize(), Vec3(10));
    // The factor multiplies the current scale of 10 and does not replace it, so 2 gives 20.
    text.SetLocalScale(2.0f);
    EXPECT_EQ(text.GetSize(), Vec3(20));
    EXPECT_EQ(text.GetLocalScale(), Vec3(20));
    text.SetLayer(2);
    EXPECT_EQ(text.GetBindBox().min.y, -900);
    EXPECT_EQ(text.GetBindBox().max.y, -1000);
    // SetLayerFix replaces the box left by SetLayer. The layer is 2 in both calls, so the change
    // from -900 to -500 comes from the different method and its extra vector.
    text.SetLayerFix({0, 0, 100}, 2);
    EXPECT_EQ(text.GetBindBox().min.y, -500);
}

TEST_F(SDFTextNodeTest, AMissingFontIsLoggedAndDrawsEmptyGlyphs) {
    SDFTextNode text("docs:fonts/none.json");
    EXPECT_TRUE(world.log().contains("signed-distance font not found: docs:fonts/none.json",
                                     engine::LogLevel::Error));
    text.CreateResource("A");
    // The node stays usable after the failed load. A character without glyph data still gets its
    // quad, but with zero width, so all four corners share x = 0.
    EXPECT_EQ(quadX(text, 0), (std::vector<float>{0, 0, 0, 0}));
}

}  // namespace
}  // namespace zarvoroot
