/*
 * Checks how a text node lays out glyphs from a font, builds its outline pass and keeps its text
 * set, scale and layer box. The fixture registers a font with round widths, so expected positions
 * can be worked out by hand. CreateResource measures the text, centres it, cuts it at a maximum
 * width and writes one quad per glyph kept. The text set and the scale live on in the node between
 * calls, so several tests call a method twice to see what carries over.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/TextNode.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace zarvoroot {
namespace {

// A font whose glyphs "a" are 10 wide with zero bearings, and "W" 12 wide.
class TextNodeTest : public ::testing::Test {
  protected:
    // Members are built before this body runs, so n already exists when the font is registered.
    // That works because the glyphs are only needed once CreateResource is called. The font size
    // of 20 equals the size the tests ask for, so widths come out unscaled.
    TextNodeTest() {
        engine::FontAsset f;
        f.size = 20;
        f.glyphs["a"] = {10, 8, 0, 8, false};
        f.glyphs["W"] = {12, 8, 0, 8, false};
        f.glyphs[" "] = {10, 0, 0, 0, true};
        world.resources().catalogue().setFont("docs:f.ttf", f);
    }
    // The left x of every quad.
    static std::vector<float> quadLefts(const TextNode& n) {
        std::vector<float> out;
        // Each quad has four vertices and begins with a left corner, so every fourth vertex is
        // enough.
        for (size_t v = 0; v < n.vertexstream->vertexCount(); v += 4)
            out.push_back(n.vertexstream->get(0, v).x);
        return out;
    }
    engine::World world;
    TextNode n{"docs:f.ttf"};
};

TEST_F(TextNodeTest, ConstructionRegistersTheOutlineSlotsAndTurnsCullingOff) {
    EXPECT_FALSE(n.IsRenderProperty(engine::render_property::kCull));
    EXPECT_EQ(n.render->propertyWrites(), 1);
    EXPECT_TRUE(world.resources().materials().published(TextNode::kOutlineColor));
    EXPECT_TRUE(world.resources().materials().published(TextNode::kOutlineStrength));
    EXPECT_EQ(n.m_fontsize, engine::Vec2(10, 10));
}

TEST_F(TextNodeTest, LinesAreCentredOnTheirMeasuredWidth) {
    struct Case {
        double maxWidth, wordSpace;
        std::vector<float> lefts;
    };
    // Three glyphs of 10 measure 30, so the line starts at -15 and steps by 10. A word space of 2
    // makes the step 12 (-15, -3, 9), but the start stays at -15, so the spacing is not part of
    // the measured width. With the limit at 15 only two quads are built, yet they are still
    // centred on the full 30.
    for (const Case& c : {Case{1000, 0, {-15, -5, 5}}, Case{1000, 2, {-15, -3, 9}}, Case{15, 0, {-15, -5}}}) {
        TextNode t("docs:f.ttf");
        t.CreateResource("aaa", 20, {1, 1, 1, 1}, c.maxWidth, c.wordSpace);
        EXPECT_EQ(quadLefts(t), c.lefts) << c.maxWidth << " " << c.wordSpace;
        EXPECT_EQ(t.indicesstream->values.size(), 6 * c.lefts.size());
    }
}

TEST_F(TextNodeTest, TheGlyphBoxStandsOnTheBaselineBelowTheCentre) {
    n.CreateResource("a", 20, {0.5f, 0, 0, 1}, 1000);
    // Baseline at -10; the glyph's top is 8 above it.
    EXPECT_EQ(n.vertexstream->get(0, 0), engine::Vec4(-5, -2, 0, 0));
    // The second corner is the lower left one and lies on the baseline itself. Half the width of
    // 10 puts the left edge at -5.
    EXPECT_EQ(n.vertexstream->get(0, 1), engine::Vec4(-5, -10, 0, 0));
    EXPECT_EQ(n.vertexstream->get(2, 3), engine::Vec4(0.5f, 0, 0, 1));
    EXPECT_EQ(n.indicesstream->values, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(n.m_fontsize, engine::Vec2(20, 20));
    EXPECT_EQ(n.render->texture(engine::predefined_slot::kDiffuseTexture), n.texture);
    EXPECT_EQ(n.GetSize(), engine::Vec3(1, 1, 1));
}

TEST_F(TextNodeTest, AFirstGlyphWiderThanTheLimitBuildsNothingButStaysInTheSet) {
    // "W" is 12 wide and the limit is 10, so no glyph fits and neither mesh nor material pass is
    // made. The text was already added to the set by then.
    n.CreateResource("Wa", 20, {1, 1, 1, 1}, 10);
    EXPECT_FALSE(n.render->created());
    EXPECT_TRUE(n.render->materialPasses().empty());
    ASSERT_NE(n.textentity, nullptr);
    EXPECT_EQ(n.textentity->strings().size(), 1u);
    n.Clear();
    // Clear empties the set but leaves textentity pointing to it.
    EXPECT_TRUE(n.textentity->strings().empty());
}

TEST_F(TextNodeTest, AnOutlineStrengthOtherThanZeroAddsTheOutlinePassFirst) {
    struct Case {
        std::optional<double> strength;
        size_t passes;
    };
    // A missing strength and a strength of 0.0 count alike as no outline.
    for (const Case& c : {Case{std::nullopt, 1}, Case{0.0, 1}, Case{0.3, 2}}) {
        TextNode t("docs:f.ttf");
        t.CreateResource("a", 20, {1, 1, 1, 1}, 100, 0, false, false, c.strength, {1, 0, 0, 1});
        const auto& passes = t.render->materialPasses();
        ASSERT_EQ(passes.size(), c.passes);
        EXPECT_EQ(passes.back().get(), t.lyricMaterialEntity);
        // The main pass keeps strength 0 even when an outline was asked for; the outline belongs
        // to its own pass in front.
        EXPECT_EQ(std::get<float>(passes.back()->params.at(TextNode::kOutlineStrength)), 0.0f);
        if (c.passes == 2) {
            EXPECT_EQ(passes.front().get(), t.outlineMaterialEntity);
            EXPECT_EQ(std::get<engine::Vec4>(passes.front()->params.at(TextNode::kOutlineColor)),
                      engine::Vec4(1, 0, 0, 1));
        }
    }
}

TEST_F(TextNodeTest, ScaleCompoundsFromTheCachedScale) {
    n.SetLocalScale(2);
    // Before any text is created the cached scale is zero, and zero times 2 stays zero.
    EXPECT_EQ(n.GetLocalScale(), engine::Vec3(0.0f));
    // Creation sets the cached scale to 1, so the two calls after it give 1 * 2 * 2 = 4.
    n.CreateResource("a", 20, {1, 1, 1, 1}, 100);
    n.SetLocalScale(2);
    n.SetLocalScale(2);
    EXPECT_EQ(n.GetSize(), engine::Vec3(4, 4, 4));
    EXPECT_EQ(n.GetLocalScale(), engine::Vec3(4, 4, 4));
}

TEST_F(TextNodeTest, LayersAreExponentsOnTheBoxesY) {
    // No text is needed for this: the layer only changes the bind box. The result is in y, with
    // min.y the larger number, while x and z are 1.
    n.SetLayer(2);
    EXPECT_EQ(n.GetBindBox().min, engine::Vec3(1, -900, 1));
    EXPECT_EQ(n.GetBindBox().max, engine::Vec3(1, -1000, 1));
    n.SetLayerFix({0, 0, 100}, 2);
    EXPECT_EQ(n.GetBindBox().min.y, -500);
    EXPECT_EQ(n.GetBindBox().max.y, -550);
}

TEST_F(TextNodeTest, TheTextSetIsMadeOnceAndKept) {
    n.CreateResource("a", 20, {1, 1, 1, 1}, 100);
    engine::TextSet* first = n.textentity;
    n.CreateResource("aa", 20, {1, 1, 1, 1}, 100);
    EXPECT_EQ(n.textentity, first);
    // The world's own list is counted as well, so a second set made and left behind would be
    // noticed even if the node kept its first pointer.
    EXPECT_EQ(world.resources().textSets().size(), 1u);
}

}  // namespace
}  // namespace zarvoroot
