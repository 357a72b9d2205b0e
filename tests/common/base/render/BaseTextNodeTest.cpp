/*
 * Checks how two text widgets turn a string into glyph quads: the glyph size asked for, centring,
 * the width limit, blanks and colour. A small made-up font gives the glyphs known measures, so
 * vertex positions can be worked out by hand. Glyph sets belong to the world's resources and are
 * shared by font path, while the strings in them come and go with the widgets. The second widget,
 * in `basetextnode_new`, follows the same layout but differs in what `Clear` does.
 */
#include "zarvoroot/common/script/base/render/BaseTextNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "tests/common/base/render/WidgetFixture.h"

namespace zarvoroot {
namespace {

// "a" 10 wide with bearing x 2, "b" 10 wide with bearing 0, both 20 high standing 16 above the line,
// at glyph size 40 (design size 20).
class BaseTextNodeTest : public testing::WidgetTest {
  protected:
    BaseTextNodeTest() {
        engine::FontAsset f;
        // Tests ask for design size 20, which doubles to 40 and matches this size, so the measures
        // below apply unscaled.
        f.size = 40;
        f.glyphs["a"] = {10, 20, 2, 16, false};
        f.glyphs["b"] = {10, 20, 0, 16, false};
        // Wide enough to pass a width limit on its own.
        f.glyphs["W"] = {200, 20, 0, 16, false};
        f.glyphs[" "] = {10, 0, 0, 0, true};
        world.resources().catalogue().setFont(kFont, f);
    }
    static std::vector<float> quadLefts(const std::shared_ptr<engine::VertexStream>& s) {
        std::vector<float> out;
        // A quad takes four vertices and stream 0 holds positions, so this reads the x of the
        // first vertex of each quad. The length of the result is thus the number of quads.
        for (size_t v = 0; v < s->vertexCount(); v += 4) out.push_back(s->get(0, v).x);
        return out;
    }
    static constexpr const char* kFont = "docs:font/f.ttf";
    const engine::Vec4 white{255, 255, 255, 255};
};

TEST_F(BaseTextNodeTest, GlyphSizesAreTwiceTheDesignSizeBelow255) {
    struct Case {
        double size, asked;
    };
    // Doubling stops at 254: 20 gives 40 and 127 gives 254, while 127.5 (255) and 130 (260) are
    // both cut to 254.
    for (const Case& c : {Case{20, 40}, Case{127, 254}, Case{130, 254}, Case{127.5, 254}}) {
        BaseTextNode t;
        t.CreateResource("a", c.size, white, kFont, 100);
        EXPECT_EQ(t.font_size, engine::Vec2(static_cast<float>(c.asked), 0)) << c.size;
        EXPECT_EQ(t.textentity->lastSizeAsked(), c.asked) << c.size;
    }
}

TEST_F(BaseTextNodeTest, TheLineIsCentredOnItsMeasuredWidthWithBearings) {
    BaseTextNode t;
    // The space widens the line but makes no quad, so four characters give three quads. The last
    // "a" starts at 11: the glyphs before it end at -21 + 30 = 9, and its bearing adds 2.
    t.CreateResource("ab a", 20, white, kFont, 100);
    // W = 10 + (0 + 10) + (0 + 10) + (2 + 10) = 42; the first glyph starts at -21 whatever its bearing.
    EXPECT_EQ(quadLefts(t.vertexstream), (std::vector<float>{-21, -11, 11}));
    // y0 = -10; the top stands 16 above it, the bottom 4 below it.
    EXPECT_EQ(t.vertexstream->get(0, 0).y, 6);
    EXPECT_EQ(t.vertexstream->get(0, 1).y, -14);
    // Colours come in as 0 to 255 and are stored as 0 to 1.
    EXPECT_EQ(t.vertexstream->get(2, 0), engine::Vec4(1, 1, 1, 1));
    EXPECT_EQ(engine::textsOnScreen(world), std::vector<std::string>{"ab a"});
}

TEST_F(BaseTextNodeTest, TheWidthLimitDropsTheGlyphThatReachesIt) {
    BaseTextNode t;
    // Limit 2 x 15 = 30: widths run 10, 20, 30; the third reaches the limit.
    t.CreateResource("bbbb", 20, white, kFont, 15);
    EXPECT_EQ(quadLefts(t.vertexstream).size(), 2u);
    BaseTextNode wide;
    wide.CreateResource("Wb", 20, white, kFont, 84);
    // The first glyph alone passes the limit of 168: nothing is drawn, yet it was measured.
    EXPECT_EQ(wide.vertexstream->vertexCount(), 0u);
    // The render component is created even with an empty vertex stream, so a text without quads
    // isn't a failed load.
    EXPECT_TRUE(wide.render->created());
}

TEST_F(BaseTextNodeTest, SpacesMakeNoQuadAndAnAllBlankTextHasNoVertices) {
    BaseTextNode t;
    t.CreateResource("   ", 20, white, kFont, 100);
    EXPECT_EQ(t.vertexstream->vertexCount(), 0u);
    EXPECT_TRUE(t.render->created());
}

TEST_F(BaseTextNodeTest, MaterialScaleAndRotation) {
    window(1080);
    BaseTextNode t;
    EXPECT_TRUE(t.render->dynamicBatching());
    EXPECT_FALSE(t.render->hasProperty(engine::render_property::kCull));
    t.CreateResource("a", 20, white, kFont, 100);
    ASSERT_EQ(t.render->materialPasses().size(), 1u);
    EXPECT_EQ(t.render->materialPasses()[0]->material, "comm:documents/material/font.material");
    EXPECT_EQ(t.GetLocalScale(), engine::Vec3(1.5f));
    // This replaces the whole scale, global factor included: the result is 2, not 3.
    t.SetLocalScale(2);
    EXPECT_EQ(t.GetLocalScale(), engine::Vec3(2));
    // Size stays 1 whatever the text measures, so a scale isn't multiplied by a width as it is for
    // pictures.
    EXPECT_EQ(t.GetSize(), engine::Vec3(1));
    // An argument of 0 gives a half turn here, whereas on the image widget it gives none.
    t.SetLocalRotation(0.0);
    EXPECT_NEAR(glm::angle(t.GetLocalRotation()), std::numbers::pi, 1e-5);
    t.SetLocalPosition({1, 2, 3});
    EXPECT_EQ(t.GetLocalPosition(), engine::Vec3(1, 2, 0));
    t.SetLayer(300);
    EXPECT_EQ(t.GetBindBox().min.z, -3000000);
}

TEST_F(BaseTextNodeTest, WidgetsOfOneFontShareOneGlyphSet) {
    BaseTextNode a, b, c;
    a.CreateResource("a", 20, white, kFont, 100);
    b.CreateResource("b", 20, white, kFont, 100);
    c.CreateResource("a", 20, white, "docs:font/other.ttf", 100);
    EXPECT_EQ(a.textentity, b.textentity);
    EXPECT_NE(a.textentity, c.textentity);
    // Three widgets but two font paths, hence two sets.
    EXPECT_EQ(world.resources().textSets().size(), 2u);
}

TEST_F(BaseTextNodeTest, ClearHidesAndKeepsTheString) {
    BaseTextNode t;
    t.CreateResource("a", 20, white, kFont, 100);
    t.Clear();
    EXPECT_FALSE(t.isshow);
    // Clearing hides the text but leaves its string in the shared glyph set. The second widget's
    // `Clear` removes the string.
    EXPECT_EQ(t.textentity->strings().size(), 1u);
    EXPECT_TRUE(engine::textsOnScreen(world).empty());
}

TEST_F(BaseTextNodeTest, DroppedWidgetsLeaveTheSceneAndReleaseTheirStrings) {
    auto parent = std::make_unique<TransNode>();
    // Counted after the parent exists, so the parent isn't mistaken for a leftover.
    const size_t before = world.entityCount();
    engine::TextSet* set = nullptr;
    for (int i = 0; i < 50; ++i) {
        auto t = std::make_unique<BaseTextNode>();
        t->CreateResource(std::to_string(i), 20, white, kFont, 100);
        // The child dies at the end of each pass while its parent lives on, so it has to take
        // itself off the parent's list of children.
        parent->AttachNode(*t);
        set = t->textentity;
    }
    EXPECT_EQ(world.entityCount(), before);
    EXPECT_TRUE(parent->node->children().empty());
    // The set is still there after its last widget has gone, since the world's resources hold it
    // and not the widgets.
    EXPECT_TRUE(set->strings().empty());
    EXPECT_TRUE(engine::textsOnScreen(world).empty());
}

TEST_F(BaseTextNodeTest, TheSecondWidgetUsesTheGlyphTextNodesLayout) {
    window(1080);
    basetextnode_new::BaseTextNode t;
    EXPECT_TRUE(t.render->dynamicBatching());
    t.CreateResource("bb", 20, white, kFont, 100);
    EXPECT_EQ(t.fontPath, kFont);
    // Both components carry the glyph size here; the first widget leaves the second one at 0.
    EXPECT_EQ(t.m_fontsize, engine::Vec2(40, 40));
    // Two glyphs of 10 without bearings make a width of 20, so the line starts at -10.
    EXPECT_EQ(quadLefts(t.vertexstream), (std::vector<float>{-10, 0}));
    EXPECT_EQ(t.vertexstream->get(2, 0), engine::Vec4(1, 1, 1, 1));
    ASSERT_EQ(t.render->materialPasses().size(), 1u);
    EXPECT_EQ(t.GetLocalScale(), engine::Vec3(1.5f));
    EXPECT_EQ(t.GetSize(), engine::Vec3(1));
    t.SetLayer(2);
    EXPECT_EQ(t.GetBindBox().min.z, -20000);
    t.Clear();
    EXPECT_TRUE(t.textentity->strings().empty());
}

}  // namespace
}  // namespace zarvoroot
