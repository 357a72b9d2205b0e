/*
 * Lays out strings with a text set and checks glyph metrics, texture size and texture coordinates.
 * A set is created for a font path, its resource is made, a string is inserted for an id, and
 * GetString lays that id out at a requested size. The fixture lists one font; other paths show the
 * made-up metrics and the failure case.
 */
#include "platform/engine/scene/TextSet.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace engine {
namespace {

class TextSetTest : public ::testing::Test {
  protected:
    TextSetTest() {
        FontAsset f;
        f.size = 10;
        // The entry gives a size of 5 by 8 and a bearing of 1, 7. Asked for at 20, twice the
        // font's size of 10, these become 10 by 16 and 2, 14.
        f.glyphs["1"] = {5, 8, 1, 7, false};
        f.glyphs[" "] = {3, 0, 0, 0, true};
        world.resources().catalogue().setFont("docs:font.ttf", f);
    }
    World world;
};

TEST_F(TextSetTest, GlyphsScaleFromTheFontsMetricsAndSitSideBySideInTheTexture) {
    TextSet* set = world.resources().createTextSet("docs:font.ttf");
    ASSERT_TRUE(set->createResource());
    int id = set->InsertString("1 1");
    const LaidOutText* t = set->GetString(id, {20, 20}, false, false);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->glyphs.size(), 3u);
    EXPECT_EQ(t->glyphs[0].size, Vec2(10, 16));
    EXPECT_EQ(t->glyphs[0].bearing, Vec2(2, 14));
    EXPECT_TRUE(t->glyphs[1].blank);
    EXPECT_EQ(t->glyphs[1].size.x, 6);
    ASSERT_NE(t->texture, nullptr);
    // The widths 10 + 6 + 10 add up to 26. The third glyph starts after the first two, at 16 of
    // 26, and ends at the texture's right edge.
    EXPECT_EQ(t->texture->width(), 26);
    EXPECT_EQ(t->texture->height(), 16);
    EXPECT_EQ(t->texture->text(), "1 1");
    EXPECT_FLOAT_EQ(t->glyphs[2].uv.x, 16.0f / 26);
    EXPECT_FLOAT_EQ(t->glyphs[2].uv.z, 1.0f);
    EXPECT_TRUE(world.resources().catalogue().missing().empty());
}

TEST_F(TextSetTest, UnknownFontsAndCharactersGetSyntheticMetrics) {
    TextSet* set = world.resources().createTextSet("docs:other.ttf");
    EXPECT_TRUE(set->createResource());
    // The three bytes after the a form one UTF-8 character, so the string has three glyphs with
    // the space.
    int id = set->InsertString("a\xe4\xb8\xad ");
    // A size of (s, 0) asks for s.
    const LaidOutText* t = set->GetString(id, {40, 0}, true, false);
    ASSERT_EQ(t->glyphs.size(), 3u);
    // At size 40 the synthetic glyph is half as wide and three quarters as high: 20 by 30.
    EXPECT_EQ(t->glyphs[0].size, Vec2(20, 30));
    EXPECT_EQ(t->glyphs[1].size, Vec2(20, 30));
    EXPECT_TRUE(t->glyphs[2].blank);
    EXPECT_EQ(world.resources().catalogue().missing(), std::vector<std::string>{"docs:other.ttf"});
}

TEST_F(TextSetTest, ReleasedStringsAreGoneAndAFailingFontFails) {
    TextSet* set = world.resources().createTextSet("docs:font.ttf");
    set->createResource();
    int id = set->InsertString("11");
    set->ReleaseString(id);
    EXPECT_TRUE(set->strings().empty());
    EXPECT_EQ(set->releases(), 1);
    EXPECT_EQ(set->GetString(id, {10, 10}, false, false), nullptr);
    world.resources().catalogue().setFailing("docs:broken.ttf");
    EXPECT_FALSE(world.resources().createTextSet("docs:broken.ttf")->createResource());
}

TEST_F(TextSetTest, InvalidUtf8BytesAreCharactersOfTheirOwn) {
    // The byte ff cannot begin a character, and e4 opens a sequence of three bytes of which only
    // two are there, so each comes out alone.
    EXPECT_EQ(TextSet::characters("a\xff\xe4\xb8"), (std::vector<std::string>{"a", "\xff", "\xe4", "\xb8"}));
}

}  // namespace
}  // namespace engine
