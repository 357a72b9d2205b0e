// The glyph-atlas text overlay: cells, texture coordinates, line layout, when it rebuilds, and where its
// quads land in the pixels.
#include <gtest/gtest.h>

#include "tests/common/posteffect/EffectFixture.h"
#include "zarvoroot/common/script/quorinutility/posteffect/glyph.h"

namespace zarvoroot {
namespace {

using engine::Rgba;

// One glyph of the mesh: its box and texture coordinates as the vertices hold them.
struct Quad {
    double x1, y1, x2, y2, u1, v1, u2, v2;
};

// Tests set the script's parameters, run a frame so that the change takes effect, and read the
// resulting quads back from the vertex data the script keeps.
class GlyphTest : public testing::EffectFixture {
  protected:
    // Registers the parameters the tests set. Set on a name that was never registered returns
    // false, and the test would go on with the old value.
    PostEffect& load() {
        PostEffect& fx = effect("glyph");
        for (const char* p : {"glyphTexture", "glyphMapping", "glyphSetting", "glyphText"})
            fx.RegisterParameter(p);
        return fx;
    }
    static posteffect::glyph& of(PostEffect& fx) { return script<posteffect::glyph>(fx); }
    // Reads each glyph's box back from its four vertices. The triangles 0 1 2 and 2 1 3 share the
    // edge between 1 and 2, so 0 and 3 are opposite corners and describe the whole box. Without
    // vertices the result is empty.
    static std::vector<Quad> quads(PostEffect& fx) {
        const auto& s = of(fx);
        const int pos = s.vertices.attributeIndex("POSITION"), uv = s.vertices.attributeIndex("TEXCOORD0");
        std::vector<Quad> out;
        for (size_t v = 0; v + 3 < s.vertices.vertexCount(); v += 4) {
            const engine::Vec4 a = s.vertices.get(pos, v), d = s.vertices.get(pos, v + 3);
            const engine::Vec4 ta = s.vertices.get(uv, v), td = s.vertices.get(uv, v + 3);
            out.push_back({a.x, a.y, d.x, d.y, ta.x, ta.y, td.x, td.y});
        }
        return out;
    }
    // Half-float vertices hold about three decimal digits.
    static void expectQuad(const Quad& q, std::initializer_list<double> box, const char* what = "") {
        // The list follows the order of got: four values check the position alone, eight the
        // texture coordinates too. More than eight would read past the end of got.
        const double* want = box.begin();
        const double got[] = {q.x1, q.y1, q.x2, q.y2, q.u1, q.v1, q.u2, q.v2};
        for (size_t i = 0; i < box.size(); ++i) EXPECT_NEAR(got[i], want[i], 2e-4) << what << " value " << i;
    }
    static void setting(PostEffect& fx, const std::string& entries) {
        fx.Set("glyphSetting", "[" + entries + "]");
    }
};

TEST_F(GlyphTest, DefaultsDrawTheWholeAtlasOverTheView) {
    PostEffect& fx = load();
    auto& s = of(fx);
    EXPECT_EQ(fx.post->order(), 100);
    const auto q = quads(fx);
    ASSERT_EQ(q.size(), 1u);
    expectQuad(q[0], {0, 0, 1, 1, 0, 0, 1, 1});
    EXPECT_EQ(s.indices.values, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(s.glyphRenderer->mesh()->indices, s.indices.values);
    EXPECT_EQ(s.glyphRenderer->mesh()->vertices.size(), 4u * 6);
    // The transform takes view fractions to clip space and turns y over: x gives 2 * 0.25 - 1 =
    // -0.5 and y gives 1 - 2 * 0.75 = -0.5.
    const engine::Mat4 m = std::get<engine::Mat4>(*s.glyphRenderer->value("GLYPH_TRANSFORM"));
    EXPECT_EQ(m * engine::Vec4(0.25f, 0.75f, 0, 1), engine::Vec4(-0.5f, -0.5f, 0, 1));
    EXPECT_EQ(s.glyphTexture->width(), 4);
    EXPECT_EQ(s.glyphText, " ");
}

TEST_F(GlyphTest, MappingCellsAndTheirTextureCoordinates) {
    PostEffect& fx = load();
    auto& s = of(fx);
    // Two rows of three make six cells, filled row by row. D has index 3, hence row 1 and column
    // 0; G would be the seventh and gets no cell, so DG draws one quad.
    fx.Set("glyphMapping", std::string(R"({"row":2,"col":3,"map":"ABCDEFG"})"));
    fx.Set("glyphText", std::string("DG"));
    frame();
    EXPECT_EQ(s.map.size(), 6u);
    EXPECT_FALSE(s.map.count('G'));
    EXPECT_EQ(s.map.at('D').row, 1);
    EXPECT_EQ(s.map.at('D').col, 0);
    const auto q = quads(fx);
    ASSERT_EQ(q.size(), 1u);
    expectQuad(q[0], {0, 0, 1, 1, 0, 0.5, 0.33333, 1});

    // A letter given twice keeps its last cell, here column 2 for A.
    fx.Set("glyphMapping", std::string(R"({"row":1,"col":3,"map":"ABA"})"));
    frame();
    EXPECT_EQ(s.map.at('A').col, 2);
    EXPECT_EQ(s.map.size(), 2u);

    // The negative pair matters because -2 * -3 is 6: a check of the product alone would let it
    // through.
    for (const char* none : {R"({"row":0,"col":3,"map":"ABC"})", R"({"row":-2,"col":-3,"map":"ABC"})"}) {
        fx.Set("glyphMapping", std::string(none));
        frame();
        EXPECT_TRUE(s.map.empty()) << none;
        EXPECT_TRUE(quads(fx).empty());
    }
    // The row count is 2^62, and times 4 that is 2^64, which wraps to 0 in 64 bits. Both letters
    // must still get their cells.
    fx.Set("glyphMapping", std::string(R"({"row":4611686018427387904,"col":4,"map":"AB"})"));
    frame();
    EXPECT_EQ(s.map.size(), 2u);
}

TEST_F(GlyphTest, SizesFromPixelAndHeight) {
    PostEffect& fx = load();
    // Across, pixel is 1/720, and down it is 1/1280, so the same 32 pixels give 0.04444 and 0.025.
    setting(fx, R"({"size":["pixel*32","32*pixel"]})");
    frame();
    expectQuad(quads(fx)[0], {0, 0, 0.044444, 0.025});
    // Across, height is 1280/720, so a tenth of it is 0.17778, as long on screen as the plain 0.1
    // down.
    setting(fx, R"({"size":["height*0.1",0.1]})");
    frame();
    expectQuad(quads(fx)[0], {0, 0, 0.17778, 0.1});
    setting(fx, R"({"size":[-0.5,"-0.25"]})");
    frame();
    // The box spans from the pen backwards, and placing it subtracts its top-left corner once more.
    expectQuad(quads(fx)[0], {-1, -0.5, -0.5, -0.25});
}

TEST_F(GlyphTest, ALineIsPlacedByItsAnchorAndOffset) {
    PostEffect& fx = load();
    fx.Set("glyphMapping", std::string(R"({"row":1,"col":2,"map":"AB"})"));
    // The question mark has no cell: it draws nothing and leaves no gap, so B starts where A ends.
    fx.Set("glyphText", std::string("A?B"));
    const std::string layout = R"("size":["32*pixel","32*pixel"],"spacing":["32*pixel","0"],)";
    // The line is 64/720 = 0.08889 wide. An anchor of 0.5 puts its middle at the offset, so A
    // starts at 0.5 - 0.04444 = 0.45556; down, the glyph starts at 0.5 - 0.0125 = 0.4875.
    setting(fx, "{" + layout + R"("anchor":["0.5","0.5"],"offset":["0.5","0.5"]})");
    frame();
    auto q = quads(fx);
    ASSERT_EQ(q.size(), 2u);
    expectQuad(q[0], {0.45556, 0.4875, 0.5, 0.5125, 0, 0, 0.5, 1});
    expectQuad(q[1], {0.5, 0.4875, 0.54444, 0.5125, 0.5, 0, 1, 1});

    setting(fx, "{" + layout + R"("anchor":[0.5,0.5],"offset":[0.5,0.5]})");
    frame();
    expectQuad(quads(fx)[1], {0.5, 0.4875, 0.54444, 0.5125});
    setting(fx, "{" + layout + R"("anchor":[1,1],"offset":[1,1]})");
    frame();
    expectQuad(quads(fx)[1], {1 - 0.044444, 1 - 0.025, 1, 1});
}

TEST_F(GlyphTest, LinesTakeTheirOwnSettingEntries) {
    PostEffect& fx = load();
    auto& s = of(fx);
    fx.Set("glyphMapping", std::string(R"({"row":1,"col":2,"map":"AB"})"));
    // The empty line is dropped before lines are paired with entries, so BA takes the second
    // entry, whose spacing stacks its letters downwards. The last A has no entry and draws
    // nothing, which leaves three quads.
    fx.Set("glyphText", std::string("A\n\nBA\nA"));
    setting(fx,
            R"({"size":[0.1,0.1],"spacing":[0.1,0]},{"size":[0.2,0.2],"spacing":[0,0.2],"offset":[0.5,0]})");
    frame();
    EXPECT_EQ(s.text, (std::vector<std::string>{"A", "BA", "A"}));
    const auto q = quads(fx);
    ASSERT_EQ(q.size(), 3u);
    expectQuad(q[0], {0, 0, 0.1, 0.1});
    expectQuad(q[1], {0.5, 0, 0.7, 0.2, 0.5, 0, 1, 1});
    expectQuad(q[2], {0.5, 0.2, 0.7, 0.4, 0, 0, 0.5, 1});
    EXPECT_EQ(std::vector<uint16_t>(s.indices.values.begin() + 6, s.indices.values.end()),
              (std::vector<uint16_t>{4, 5, 6, 6, 5, 7, 8, 9, 10, 10, 9, 11}));
}

TEST_F(GlyphTest, RebuildsOnSettingTextMappingAndResizeButNotANewAtlas) {
    PostEffect& fx = load();
    auto& s = of(fx);
    // Every rebuild reports the bad element once.
    setting(fx, R"({"size":["32*pixel","1+"]})");
    frame();
    frame();
    EXPECT_EQ(logged(engine::LogLevel::Error, "glyph setting expression refused"), 1);
    expectQuad(quads(fx)[0], {0, 0, 0.044444, 1});

    const engine::Texture* atlas = world.resources().createTexture();
    // A new atlas reaches the renderer without a rebuild, so the error count has to stay at 1.
    fx.Set("glyphTexture", engine::SlotValue(atlas));
    frame();
    EXPECT_EQ(std::get<const engine::Texture*>(*s.glyphRenderer->value("TEXTURE_DIFFUSE")), atlas);
    EXPECT_EQ(logged(engine::LogLevel::Error, "glyph setting expression refused"), 1);

    renderer().resizeView({1440, 2560});
    // The resize rebuilds at once, without a frame, because sizes in pixels depend on the view:
    // 32/1440 = 0.02222.
    EXPECT_EQ(logged(engine::LogLevel::Error, "glyph setting expression refused"), 2);
    expectQuad(quads(fx)[0], {0, 0, 0.022222, 1});
    fx.Set("glyphText", std::string("  "));
    frame();
    EXPECT_EQ(logged(engine::LogLevel::Error, "glyph setting expression refused"), 3);
    EXPECT_EQ(quads(fx).size(), 2u);
}

TEST_F(GlyphTest, UnusableTextsAreReportedOnceAndKeepWhatIsInForce) {
    PostEffect& fx = load();
    auto& s = of(fx);
    fx.Set("glyphMapping", std::string(R"({"row":1,"col":2,"map":"AB"})"));
    fx.Set("glyphText", std::string("AB"));
    frame();
    // This mapping breaks off and doesn't parse; the setting below parses but is an object, not an
    // array. The earlier values stay in use, and the second frame must not report either text
    // again.
    fx.Set("glyphMapping", std::string(R"({"row":1,"col":)"));
    fx.Set("glyphSetting", std::string(R"({"size":[1,1]})"));
    frame();
    frame();
    EXPECT_EQ(logged(engine::LogLevel::Error, "glyphMapping is no JSON object"), 1);
    EXPECT_EQ(logged(engine::LogLevel::Error, "glyphSetting is no JSON array"), 1);
    EXPECT_EQ(s.map.size(), 2u);
    EXPECT_EQ(quads(fx).size(), 2u);

    // The array is valid, so it is taken, and what can't be used in it falls back to the defaults:
    // the entry 7 as a whole, the members of the object one by one.
    setting(fx, R"(7, {"size":"big","spacing":[1],"anchor":[true,null]})");
    fx.Set("glyphText", std::string("A\nB"));
    frame();
    const auto q = quads(fx);
    ASSERT_EQ(q.size(), 2u);
    expectQuad(q[0], {0, 0, 1, 1});
    expectQuad(q[1], {0, 0, 1, 1});
}

TEST_F(GlyphTest, TextBeyondSixteenBitIndicesStopsAtTheLimit) {
    PostEffect& fx = load();
    auto& s = of(fx);
    // A 16-bit index reaches vertex 65535, which allows 65536 / 4 = 16384 glyphs. Of the 20000
    // asked for, the second line is cut after 6384.
    fx.Set("glyphText", std::string(10000, ' ') + "\n" + std::string(10000, ' '));
    // Two entries are needed, since a line without one isn't drawn.
    setting(fx, "{},{}");
    frame();
    EXPECT_EQ(s.vertices.vertexCount(), 65536u);
    EXPECT_EQ(s.indices.values.size(), 16384u * 6);
    EXPECT_EQ(s.indices.values.back(), 65535);
    EXPECT_EQ(logged(engine::LogLevel::Warning, "more than 16384 glyphs"), 1);
}

// Uses a window of 8 by 4 pixels, so that a test can spell out the expected picture, and fills the
// camera image under the overlay with blue.
class GlyphPixelTest : public GlyphTest {
  protected:
    GlyphPixelTest() {
        world.setWindowSize({8, 4});
        renderer().cameraImage(*camera->GetNode()).pixels().fill(kBlue);
    }
    static constexpr Rgba kBlue{0, 0, 255, 255};
    const engine::Image& result() { return renderer().cameraResult(*camera->GetNode())->pixels(); }
};

TEST_F(GlyphPixelTest, QuadsLandWhereTheLayoutPutsThem) {
    PostEffect& fx = load();
    engine::Texture* atlas = world.resources().createTexture();
    atlas->assign("test:atlas", 2, 1, true, {});
    atlas->image().resize(2, 1);
    // Alpha 128 over blue gives a red of 128 and leaves 255 * 127 / 255 = 127 of the blue. A pixel
    // blended twice would come out redder.
    atlas->image().set(0, 0, {255, 0, 0, 128});
    atlas->image().set(1, 0, {0, 255, 0, 255});
    fx.Set("glyphTexture", engine::SlotValue(static_cast<const engine::Texture*>(atlas)));
    fx.Set("glyphMapping", std::string(R"({"row":1,"col":2,"map":"AB"})"));
    fx.Set("glyphText", std::string("AB"));
    // The offset puts A on columns 1 and 2, the spacing of two pixels puts B on 3 and 4, and both
    // cover rows 1 and 2.
    setting(fx, R"({"size":["2*pixel","2*pixel"],"spacing":["2*pixel",0],"offset":["pixel","pixel"]})");
    frame();
    // A half-transparent red over blue, drawn once also on the quad's diagonal.
    const Rgba red{128, 0, 127, 255}, green{0, 255, 0, 255};
    const char* rows[] = {"........", ".AABB...", ".AABB...", "........"};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const char c = rows[y][x];
            EXPECT_EQ(result().at(x, y), c == 'A' ? red : c == 'B' ? green : kBlue) << x << "," << y;
        }
}

}  // namespace
}  // namespace zarvoroot
