/*
 * Generates material definition text and uniform defaults from named toon types and compares them
 * with golden files and expected values. toontype::find supplies an entry, whose Shader and
 * Properties go to Parse; Parse fixes the text that GetMatSrc returns and fills slots.
 * InitProperty then copies slots that have a value into a render component. Textures are loaded
 * during Parse, so an engine world must exist and any failure must be set up beforehand.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/toonshader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/toondefined.h"

namespace zarvoroot {
namespace {

// Binary mode keeps line endings as stored, which a byte comparison needs. A file that cannot be
// opened yields an empty string, so the comparison fails against any generated text.
std::string golden(const std::string& name) {
    std::ifstream in(std::string(ZARVORO_TEST_DATA) + "/toon/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An unknown type is recorded as a test failure but does not stop the test, since a fatal
// assertion cannot be used in a function that returns a value; the caller then gets an unparsed
// shader.
toonshader parsed(const std::string& type) {
    toonshader t;
    auto entry = toontype::find(type);
    EXPECT_TRUE(entry) << type;
    if (entry) t.Parse(entry->Shader, entry->Properties);
    return t;
}

class ToonShaderTest : public ::testing::Test {
  protected:
    engine::World world;
};

TEST_F(ToonShaderTest, DefinitionTextsMatchTheirGoldenFilesByteForByte) {
    for (const char* type : {"body", "skin1", "mat_cheek"})
        EXPECT_EQ(parsed(type).GetMatSrc(), golden(std::string(type) + ".material")) << type;
}

// Each type is checked by fragments of its text instead of the whole. Where a fragment ends in a
// newline, it excludes longer names: "SimpleDirectionEye\n" does not match
// SimpleDirectionEyeBlend.
TEST_F(ToonShaderTest, TypesCarryTheirTemplatesLook) {
    struct Case {
        const char* type;
        std::vector<const char*> present;
    };
    const Case cases[] = {
        {"hair", {"COLOR_MASK = COLOR_RGB\n", "{ CULL_FACE_OFF,", "#OUTPUT TRUE\n", "SimpleDirectionHairDs"}},
        {"mat_cheek", {"RENDER_QUEUE = OPAQUE+3\n", "DEPTH_MASK_OFF", "ALPAH_BLEND"}},
        {"eye_l1", {"SimpleDirectionEyeBlend", "OPAQUE+1", "charaskin.shader"}},
        {"eyeline", {"SimpleDirectionEyeLashBlend", "OPAQUE+2"}},
        {"eyebase", {"#MATERIAL_DEFINE SimpleDirectionEye\n"}},
        {"face", {"#MATERIAL_DEFINE SimpleDirectionHada\n"}},
    };
    for (const auto& c : cases) {
        const std::string text = parsed(c.type).GetMatSrc();
        for (const char* p : c.present) EXPECT_NE(text.find(p), std::string::npos) << c.type << ": " << p;
    }
    const std::string skin = parsed("skin1").GetMatSrc();
    // Searching backwards from position 0 can only match at the start, so this tests that the skin
    // text begins with the include block.
    EXPECT_EQ(skin.rfind(toondefined::skin_includeStr(), 0), 0u);
    EXPECT_EQ(skin.find("#OUTPUT TRUE"), std::string::npos);
}

TEST_F(ToonShaderTest, UniformsOfATypeInOrderWithTheirDefaults) {
    toonshader t = parsed("body");
    EXPECT_EQ(t.slots.size(), 9u);
    // The lookup uses at, which throws for a missing name instead of inserting an empty slot and
    // changing the count.
    auto value = [&](const char* n) { return t.slots.at(n).value; };
    EXPECT_EQ(std::get<engine::Texture*>(*value("TEXTURE_DIFFUSE"))->path(),
              "comm:documents/tex/cartoon/body_01.tga");
    EXPECT_TRUE(std::get<engine::Texture*>(*value("TEXTURE_RIM"))->options().mipmaps);
    EXPECT_EQ(std::get<engine::Texture*>(*value("TEXTURE_RIM"))->options().minFilter,
              engine::TextureFilter::LinearMipmapLinear);
    EXPECT_EQ(std::get<engine::Vec4>(*value("Main_Color")), engine::Vec4(1));
    EXPECT_EQ(std::get<float>(*value("Specular_Power")), 20.0f);
    EXPECT_EQ(std::get<float>(*value("FallofPower_Value")), 0.3f);
    EXPECT_EQ(std::get<float>(*value("Gamma_Value")), 1.0f);
    EXPECT_EQ(t.slots.at("TEXTURE_SKIN").type, "2d");
    EXPECT_EQ(parsed("face").slots.count("TEXTURE_SPECSAMPLER"), 0u);
    // Defaults belong to the type, not to the uniform name: FallofPower_Value is 0.3 for body but
    // 1.0 for face, and face has no TEXTURE_SPECSAMPLER at all.
    EXPECT_EQ(std::get<float>(*parsed("face").slots.at("FallofPower_Value").value), 1.0f);
}

// Parse builds the text once, using the part list held at that moment, so a list set later changes
// nothing in GetMatSrc. The list is written on its own line behind four spaces.
TEST_F(ToonShaderTest, AReplacementPartListCountsOnlyWhenSetBeforeParsing) {
    const std::string mine = "\t{ \"MyFragment\"}";
    toonshader before;
    before.SetFragShaderStr(mine);
    auto entry = toontype::find("face");
    before.Parse(entry->Shader, entry->Properties);
    EXPECT_NE(before.GetMatSrc().find("    " + mine + "\n"), std::string::npos);
    toonshader after = parsed("face");
    after.SetFragShaderStr(mine);
    EXPECT_EQ(after.GetMatSrc().find("MyFragment"), std::string::npos);
}

TEST_F(ToonShaderTest, AFailingTextureLeavesItsUniformWithoutAValue) {
    // Must precede parsed, because the texture is requested while parsing.
    world.resources().catalogue().setFailing("comm:documents/tex/cartoon/face_00.tga");
    toonshader t = parsed("face");
    EXPECT_FALSE(t.slots.at("TEXTURE_DIFFUSE").value);
    engine::RenderComponent render;
    // The slot without a value is passed over and the remaining uniforms are still set, so one
    // failed texture does not cost the material its other parameters.
    t.InitProperty(render);
    EXPECT_FALSE(render.texture("TEXTURE_DIFFUSE"));
    EXPECT_TRUE(render.texture("TEXTURE_SKIN"));
    EXPECT_TRUE(render.parameter("Main_Color"));
}

// The name chara_hair is found, but its entry gives Parse nothing to build from, so text and slots
// stay empty; an unknown name already fails in find.
TEST_F(ToonShaderTest, ATemplateNamedAsATypeYieldsNothing) {
    toonshader t = parsed("chara_hair");
    EXPECT_EQ(t.GetMatSrc(), "");
    EXPECT_TRUE(t.slots.empty());
    EXPECT_FALSE(toontype::find("no_such_type"));
}

// vec1 takes a plain number or the first element of a list, and vec4 uses four elements and drops
// a fifth. An unsupported type such as mat4, or a color with too few components, gives no value.
TEST_F(ToonShaderTest, VectorDefaultsAndRepeatedNames) {
    toonshader t;
    EXPECT_EQ(std::get<float>(*t.GetValByType("vec1", std::vector<double>{20})), 20.0f);
    EXPECT_EQ(std::get<float>(*t.GetValByType("vec1", 0.3)), 0.3f);
    EXPECT_EQ(std::get<engine::Vec4>(*t.GetValByType("vec4", std::vector<double>{1, 2, 3, 4, 5})),
              engine::Vec4(1, 2, 3, 4));
    EXPECT_FALSE(t.GetValByType("mat4", 1.0));
    EXPECT_FALSE(t.GetValByType("color", std::vector<double>{1}));
    // A repeated name overwrites its slot, so one X remains with the later 2.0.
    t.AddProperties({{"X", "vec1", 1.0}, {"X", "vec1", 2.0}});
    ASSERT_EQ(t.slots.size(), 1u);
    EXPECT_EQ(std::get<float>(*t.slots.at("X").value), 2.0f);
    engine::RenderComponent render;
    // Y has no slot in this shader, so SetVal leaves the render component untouched.
    t.SetVal(render, "Y", 1.0f);
    EXPECT_FALSE(render.parameter("Y"));
}

}  // namespace
}  // namespace zarvoroot
