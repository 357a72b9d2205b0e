/*
 * Writes JSON descriptions into the world's files, has ParticleNode build an emitter from them,
 * and checks what arrived in the emitter, the modifier, the render parameters and the log.
 * CreateResource reads the description, picks the emitter by Type, places it, fills affectors,
 * textures, materials and parameters, and ends with the same set-up step that SetUp runs on
 * request. File names inside a description are resolved beside it and refused if they lead out of
 * its folder. Parsed JSON is cached across nodes, so the cache has to be cleared whenever a path
 * gets new text.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/ParticleNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "tests/common/quorinnode/ModelFolder.h"
#include "zarvoroot/common/script/zarvojson.h"

namespace zarvoroot {
namespace {

using engine::AffectorValue;
using engine::ParticleParam;
using engine::ParticleRange;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

class ParticleNodeTest : public ::testing::Test {
  protected:
    // Tests reuse the default path fx/emitter.json with different text, so a parse left in the
    // cache by one test could be served to the next.
    void SetUp() override { zarvojson::clearCache(); }
    void TearDown() override { zarvojson::clearCache(); }

    // Writes the description under docs:fx/ and builds a node from it.
    ParticleNode& load(const std::string& description, const std::string& name = "fx/emitter.json") {
        // A failed write is recorded but does not stop the test, so the later checks may fail as a
        // consequence. The fixture's single node is reused, which means a second load in one test
        // works on a node that already has an emitter.
        EXPECT_TRUE(world.files().write("docs:" + name, description));
        node.CreateResource("docs:" + name);
        return node;
    }
    // Keeps the order in which the settings were stored, so comparing against a list checks order
    // as well as presence.
    static std::vector<std::string> names(const engine::ParticleAffector& a) {
        std::vector<std::string> n;
        for (const auto& [name, value] : a.settings()) n.push_back(name);
        return n;
    }
    // A missing setting comes back with data type -1, which equals no expected range and turns
    // absence into an ordinary mismatch. A setting of another type makes std::get throw.
    static ParticleRange range(const engine::ParticleAffector& a, const char* name) {
        const AffectorValue* v = a.value(name);
        return v ? std::get<ParticleRange>(*v) : ParticleRange{-1, Vec4(0.0f), Vec4(0.0f)};
    }
    // A scalar range has data type 0 and uses only the x component; the other three must be zero
    // for the comparison to hold.
    static ParticleRange one(float lo, float hi) { return {0, Vec4(lo, 0, 0, 0), Vec4(hi, 0, 0, 0)}; }

    // Holds the files the descriptions are written to and the log the error messages are read back
    // from.
    engine::World world;
    ParticleNode node;
};

// Compared as a whole, so the include order, the tabs, the blank lines and the spellings
// "ALPAH_MODE" and "emitterfragmet_cpu" are all part of the contract. Each shader part sits quoted
// on its own line with a trailing comma, and no newline follows "#END_DEFINE".
const char* const kExpectedDefaultText =
    "#include \"comm:documents/material/shaders/billboardtransform.shader\"\n"
    "#include \"comm:documents/material/shaders/emittersoftinout.shader\"\n"
    "#include \"comm:documents/material/shaders/emitteroutputs.shader\"\n"
    "#include \"comm:documents/material/shaders/emitterspeed.shader\"\n"
    "#include \"comm:documents/material/shaders/emitterstretch.shader\"\n"
    "#include \"comm:documents/material/shaders/emittersize.shader\"\n"
    "#include \"comm:documents/material/shaders/emitterage.shader\"\n"
    "#include \"comm:documents/material/shaders/emittercolor.shader\"\n"
    "#include \"comm:documents/material/shaders/transform.shader\"\n"
    "#include \"comm:documents/material/shaders/emitteruv.shader\"\n"
    "#include \"comm:documents/material/shaders/sampling.shader\"\n"
    "#include \"comm:documents/material/shaders/outputs.shader\"\n"
    "#include \"comm:documents/material/shaders/emitter_stretch.shader\"\n"
    "#include \"comm:documents/material/shaders/emittervertex_cpu.shader\"\n"
    "#include \"comm:documents/material/shaders/emitterfragmet_cpu.shader\"\n"
    "\n"
    "\n"
    "#LIGHTING_AMBIENT_FORWARD_SINGLE\tSimpleParticle\n"
    "#LIGHTING_DIRECTION_FORWARD_SINGLE\tSimpleParticle\n"
    "#LIGHTING_POINT_FORWARD_SINGLE\tSimpleParticle\n"
    "#LIGHTING_SPOT_FORWARD_SINGLE\tSimpleParticle\n"
    "\n"
    "#MATERIAL_DEFINE SimpleParticle\n"
    "RENDER_QUEUE = TRANSPARENT\n"
    "COLOR_MASK = COLOR_RGBA\n"
    "ALPAH_MODE = { ALPAH_BLEND, SRC_ALPHA, ONE_MINUS_SRC_ALPHA , SRC_ALPHA, ONE }\n"
    "DRAW_MODE = { CULL_FACE_OFF, DEPTH_MASK_OFF, DEPTH_TEST_ON, DEPTH_FUNCTION_LESS }\n"
    "STENCIL_MODE = {STENCIL_OFF}\n"
    "VERTEX_SHADER = {\n"
    "\"vs_main\",\n"
    "\"vs_color\",\n"
    "}\n"
    "FRAGMENT_SHADER = {\n"
    "\"fs_main\",\n"
    "}\n"
    "#END_DEFINE";

// The pass gives shader parts but the description has no AlphaMode, so the default alpha line has
// to appear. The two vertex parts keep their order from the JSON.
TEST_F(ParticleNodeTest, MaterialTextOfAPassWithTheDefaultAlphaMode) {
    load(R"({"Type":"CPU","Data":{"Pass":[{"VertexShaderParts":["vs_main","vs_color"],
             "FragmentShaderParts":["fs_main"]}]}})");
    ASSERT_NE(node.emitter, nullptr);
    ASSERT_EQ(node.emitter->materials().size(), 1u);
    EXPECT_EQ(node.emitter->materials()[0], kExpectedDefaultText);
}

TEST_F(ParticleNodeTest, AlphaModeIsWrittenVerbatimAndEmptyPartListsCloseAtOnce) {
    // AlphaMode belongs to Data, not to a single pass. The empty pass still produces a material,
    // with both part lists opened and closed on consecutive lines.
    load(R"({"Type":"GPU","Data":{"AlphaMode":"{ ADD_BLEND, ONE, ONE }","Pass":[{}]}})");
    ASSERT_EQ(node.emitter->materials().size(), 1u);
    const std::string& t = node.emitter->materials()[0];
    EXPECT_NE(t.find("\nALPAH_MODE = { ADD_BLEND, ONE, ONE }\n"), std::string::npos);
    EXPECT_NE(t.find("VERTEX_SHADER = {\n}\nFRAGMENT_SHADER = {\n}\n#END_DEFINE"), std::string::npos);
    // "#END_DEFINE" is 11 characters long, so this proves that the text ends there without a
    // trailing newline.
    EXPECT_EQ(t.substr(t.size() - 11), "#END_DEFINE");
}

TEST_F(ParticleNodeTest, TopLevelKeysMakeAndPlaceTheEmitter) {
    load(R"({"Type":"CPU","SpwanType":"OneShotLoop","LifeType":"Live","ParticleWidth":2,"ParticleHeight":3,
             "Data":{"Transform":{"LocalPosition":{"x":1,"y":2,"z":3},"LocalScale":{"x":2,"y":2,"z":2},
                                  "LocalRotation":{"x":0,"y":0,"z":1,"w":0}}}})");
    ASSERT_NE(node.emitter, nullptr);
    EXPECT_EQ(node.emittertype, 1);
    EXPECT_NE(node.particlemodifier, nullptr);
    EXPECT_EQ(node.emitter->spawnType(), engine::SpawnType::OneShotLoop);
    EXPECT_EQ(node.emitter->lifeType(), engine::LifeType::Live);
    EXPECT_EQ(node.emitter->particleWidth(), 2.0f);
    EXPECT_EQ(node.emitter->particleHeight(), 3.0f);
    EXPECT_EQ(node.trans->localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(node.trans->localScale(), Vec3(2, 2, 2));
    // The constructor takes w first, so the z of 1 in the JSON stands in the last place here.
    EXPECT_EQ(node.trans->localRotation(), engine::Quat(0, 0, 0, 1));
    // The node's own handles refer to the emitter's owner and render object; they are not separate
    // copies.
    EXPECT_EQ(node.node, node.emitter->owner());
    EXPECT_EQ(node.render, node.emitter->render());
}

// One key alone sets neither type. With both present each name is looked up separately, so
// "Sometimes" leaves the spawn type unset while "Normal" still takes effect.
TEST_F(ParticleNodeTest, SpawnAndLifeTypesNeedBothKeysAndKnownNames) {
    struct Case {
        const char* keys;
        std::optional<engine::SpawnType> spawn;
        std::optional<engine::LifeType> life;
    };
    for (const Case& c :
         {Case{R"("SpwanType":"Continus")", std::nullopt, std::nullopt},
          Case{R"("LifeType":"Loop")", std::nullopt, std::nullopt},
          Case{R"("SpwanType":"Continus","LifeType":"Loop")", engine::SpawnType::Continuous,
               engine::LifeType::Loop},
          Case{R"("SpwanType":"Sometimes","LifeType":"Normal")", std::nullopt, engine::LifeType::Normal}}) {
        // A fresh node for each case keeps a type set by one case from showing up in the next.
        ParticleNode n;
        world.files().write("docs:fx/t.json", std::string(R"({"Type":"GPU",)") + c.keys + R"(,"Data":{}})");
        // The same path was just rewritten, and the cached parse of the previous case must not be
        // used.
        zarvojson::clearCache();
        n.CreateResource("docs:fx/t.json");
        ASSERT_NE(n.emitter, nullptr) << c.keys;
        EXPECT_EQ(n.emitter->spawnType(), c.spawn) << c.keys;
        EXPECT_EQ(n.emitter->lifeType(), c.life) << c.keys;
    }
}

// Covers one description entry for each kind of affector, including entries whose values are
// partly or wholly dropped. The affectors stay in the order of the JSON array, so the indexes
// below follow it.
TEST_F(ParticleNodeTest, AffectorsAreFilledByKind) {
    load(R"({"Type":"CPU","Data":{"Affector":[
        {"Affect":21,"Tiles":[4,2],"Cycles":3,"AnimationMode":0,"Row":{"DataType":0,"Min":{"n":1},"Max":{"n":2}},
         "ConstantFrame":{"DataType":0,"Min":{"n":5},"Max":{"n":6}},"StartFrame":{"DataType":0,"Min":{"n":0},"Max":{"n":3}}},
        {"Affect":21,"Tiles":[4,2],"Cycles":1,"AnimationMode":1,"Row":{"DataType":0,"Min":{"n":1},"Max":{"n":2}},
         "IsConstantFrame":true,"ConstantFrame":{"DataType":0,"Min":{"n":5},"Max":{"n":6}}},
        {"Affect":22,"Center":[1,2,3],"Radius":4,"EmitterFromShell":true},
        {"Affect":26,"Center":[1,2,3],"Radius":4,"EmitterFromShell":true},
        {"Affect":23,"Center":[0,0,0],"Radius":1,"Length":2,"Angle":30,"EmitterFrom":1},
        {"Affect":24,"Center":[0,1,0],"Width":1,"Height":2,"Depth":3,"EmitterFrom":2},
        {"Affect":25,"DataType":1,"Min":{"x":1,"y":2},"Max":{"x":3,"y":4}},
        {"Affect":3,"DataType":2,"Constant":true,"Value":[1,2,3,9]},
        {"Affect":7,"DataType":4,"Constant":true,"Value":[1,2,3,4,5]}
    ]}})");
    const auto& a = node.emitter->affectors();
    ASSERT_EQ(a.size(), 9u);
    // Mode 0 drops the given Row, and ConstantFrame is dropped as well because IsConstantFrame is
    // absent. The second entry has mode 1 and the flag, and keeps both.
    EXPECT_EQ(names(*a[0]), (std::vector<std::string>{"Tiles", "Mode", "Cycles", "StartFrame"}));
    EXPECT_EQ(std::get<Vec2>(*a[0]->value("Tiles")), Vec2(4, 2));
    EXPECT_EQ(range(*a[0], "StartFrame"), one(0, 3));
    EXPECT_EQ(names(*a[1]), (std::vector<std::string>{"Tiles", "Mode", "Cycles", "Row", "ConstantFrame"}));
    EXPECT_EQ(range(*a[1], "Row"), one(1, 2));
    EXPECT_EQ(range(*a[1], "ConstantFrame"), one(5, 6));
    EXPECT_EQ(a[2]->code(), 22);
    EXPECT_EQ(a[3]->code(), 26);
    // Codes 22 and 26 are read the same way here and differ only in the code.
    EXPECT_EQ(a[2]->settings(), a[3]->settings());
    EXPECT_EQ(names(*a[2]), (std::vector<std::string>{"Center", "Radius", "EmitterFromShell"}));
    EXPECT_EQ(names(*a[4]), (std::vector<std::string>{"Center", "Radius", "Length", "Angle", "EmitterFrom"}));
    EXPECT_EQ(names(*a[5]), (std::vector<std::string>{"Center", "Width", "Height", "Depth", "EmitterFrom"}));
    EXPECT_EQ(range(*a[6], "Range"), (ParticleRange{1, Vec4(1, 2, 0, 0), Vec4(3, 4, 0, 0)}));
    // A constant is stored as a range whose bounds are equal. Data type 2 takes three components,
    // so the 9 in [1,2,3,9] is left out and w stays 0.
    EXPECT_EQ(range(*a[7], "Range"), (ParticleRange{2, Vec4(1, 2, 3, 0), Vec4(1, 2, 3, 0)}));
    EXPECT_EQ(a[8]->code(), 7);
    // Data type 4 yields no range, but the affector itself is still added with its code, so later
    // entries keep their positions.
    EXPECT_TRUE(a[8]->settings().empty());
}

TEST_F(ParticleNodeTest, AMeshAffectorEmitsFromTheMeshesOfAModelBesideTheDescription) {
    testing::writeModelFolder(world, "shape", R"({"version":2,"meshes":[
        {"name":"a.mesh","material":{"alphamode":0,"pbrmetallicroughness":{}},"boundingbox":{"min":[0,0,0],"max":[1,1,1]}},
        {"name":"b.mesh","material":{"alphamode":0,"pbrmetallicroughness":{}},"boundingbox":{"min":[0,0,0],"max":[1,1,1]}}]})");
    // The description has to lie in models/ because "shape" is resolved against its folder, giving
    // docs:models/shape/.
    load(R"({"Type":"CPU","Data":{"Affector":[{"Affect":27,"Mesh":"shape","EmitterFrom":2}]}})",
         "models/emitter.json");
    const auto& a = node.emitter->affectors();
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(a[0]->meshes().size(), 2u);
    EXPECT_EQ(a[0]->meshes()[0].meshPath, "docs:models/shape/a.mesh");
    EXPECT_EQ(a[0]->meshes()[1].meshPath, "docs:models/shape/b.mesh");
    // The meshes handed to the affector have their source kept, while emitter_mesh itself reports
    // keepsource as false once loading is over.
    EXPECT_TRUE(a[0]->meshes()[0].keptSource);
    EXPECT_EQ(names(*a[0]), std::vector<std::string>{"EmitterFrom"});
    ASSERT_TRUE(node.emitter_mesh);
    EXPECT_FALSE(node.emitter_mesh->keepsource);
    EXPECT_EQ(node.emitter_mesh->GetLocalPosition(), Vec3(0, 0, -1));
    // The model's meshes get the particle node's mesh material, not one made from the material in
    // the model file.
    EXPECT_EQ(node.emitter_mesh->nodes.at("a.mesh")->render->materialPath(), ParticleNode::kMeshMaterial);
    EXPECT_EQ(node.emitter_mesh->node->parent(), nullptr);  // not attached under the particle node

    // The model name goes through the same folder check as texture names: stepping up from models/
    // is refused and logged.
    load(R"({"Type":"CPU","Data":{"Affector":[{"Affect":27,"Mesh":"../shape"}]}})", "models/other.json");
    EXPECT_TRUE(
        world.log().contains("file name refused, it leaves its folder: ../shape", engine::LogLevel::Error));
}

// TextureIndex counts from 1. In [2,5,1] the 2 picks noise.png, the 5 has no entry and is skipped,
// and the 1 picks spark.png. The second pass asks for spark.png again and gets its own entry,
// which makes three textures in the order the passes name them.
TEST_F(ParticleNodeTest, PassesBringTheirTexturesBeforeTheirMaterials) {
    load(R"({"Type":"CPU","Data":{
        "Textures":[{"Path":"spark.png","Slot":0},{"Path":"noise.png","Slot":2}],
        "Pass":[{"TextureIndex":[2,5,1],"Parameters":[{"Name":"Alpha","Data":[{"Type":"Base","Value":0.5}]}]},
                {"TextureIndex":[1],"Parameters":[{"Name":"Scale","Data":[{"Type":"Random","Value":0.25}]}]}]}})");
    const auto& t = node.emitter->textures();
    ASSERT_EQ(t.size(), 3u);
    // The slot comes from the texture's Slot key, not from its position in the list.
    EXPECT_EQ(t[0].slotOffset, 2);
    EXPECT_EQ(t[0].request.path, "docs:fx/noise.png");
    EXPECT_EQ(t[1].request.path, "docs:fx/spark.png");
    EXPECT_EQ(t[2].request.path, "docs:fx/spark.png");
    EXPECT_TRUE(t[0].request.mipmaps);
    EXPECT_EQ(t[0].request.wrapS, engine::TextureWrap::Clamp);
    EXPECT_EQ(t[0].request.minFilter, engine::TextureFilter::LinearMipmapLinear);
    EXPECT_EQ(node.emitter->materials().size(), 2u);
    EXPECT_EQ(node.particlemodifier->base(ParticleParam::Alpha), 0.5f);
    EXPECT_EQ(node.particlemodifier->random(ParticleParam::Scale), 0.25f);
}

// Mixes fitting and unfitting entries to show which combinations reach the modifier. A gradient
// counts only under Color and a base value does not count there, while gravity is taken even under
// a name that is no parameter.
TEST_F(ParticleNodeTest, CpuParametersReachTheModifier) {
    load(R"({"Type":"CPU","Data":{"Pass":[{"Parameters":[
        {"Name":"Color","Data":[{"Type":"Gradient","Value":[{"Offset":0,"Value":[1,0.5,0]},{"Offset":1,"Value":[0,0,1]}]},
                                {"Type":"Base","Value":7},{"Type":"Gravity","Value":[9,9,9]}]},
        {"Name":"Scale","Data":[{"Type":"Curve","Value":[
            {"Point":[0,1],"Left_tangent":0,"Left_mode":"Linear","Right_tangent":0.5,"Right_mode":"Free"},
            {"Point":[1,2],"Left_tangent":1,"Left_mode":"Sideways","Right_tangent":0,"Right_mode":"Linear"}]},
            {"Type":"Gradient","Value":[{"Offset":0,"Value":[1,1,1]}]}]},
        {"Name":"Unknown","Data":[{"Type":"Base","Value":3},{"Type":"Gravity","Value":[0,-9.8,0]}]}
    ]}]}})");
    engine::ParticleModifier& m = *node.particlemodifier;
    EXPECT_TRUE(m.hasColorGradient());
    // Two points, not three: the white point in the gradient under Scale must not end up in the
    // colour gradient.
    ASSERT_EQ(m.colorPointCount(), 2);
    EXPECT_EQ(m.colorPoint(0)->color, Vec3(1, 0.5f, 0));
    EXPECT_EQ(m.base(ParticleParam::Color), 0.0f);
    EXPECT_EQ(m.gravity(), Vec3(0, -9.8f, 0));
    ASSERT_EQ(m.curvePointCount(ParticleParam::Scale), 2);
    const engine::CurvePoint& p0 = *m.curvePoint(ParticleParam::Scale, 0);
    EXPECT_EQ(p0.point, Vec2(0, 1));
    EXPECT_EQ(p0.rightTangent, 0.5f);
    EXPECT_EQ(p0.leftMode, engine::TangentMode::Linear);
    EXPECT_EQ(p0.rightMode, engine::TangentMode::Free);
    // An unknown tangent mode leaves that side without a mode, but the point is still added.
    EXPECT_EQ(m.curvePoint(ParticleParam::Scale, 1)->leftMode, std::nullopt);
}

// Surplus numbers are cut off: Float takes 2 from [2,5] and Vec3 takes the first three of four.
// The entry without a name and U_SHORT, with one number for a Vec4, are dropped, so two parameters
// remain.
TEST_F(ParticleNodeTest, GpuUniformsWaitForTheSetUpStep) {
    load(R"({"Type":"GPU","Data":{"Pass":[{"Parameters":[
        {"Name":"U_SPEED","DataType":"Float","Value":[2,5]},
        {"Name":"U_TINT","DataType":"Vec3","Value":[0.1,0.2,0.3,0.4]},
        {"Name":"U_MAT","DataType":"Mat4","Value":[1]},
        {"DataType":"Vec2","Value":[1,2]},
        {"Name":"U_SHORT","DataType":"Vec4","Value":[1]}]}]}})");
    EXPECT_EQ(node.emittertype, 2);
    EXPECT_EQ(node.particlemodifier, nullptr);
    ASSERT_EQ(node.parameters.size(), 2u);
    EXPECT_EQ(node.parameters[0].first, "U_SPEED");
    // The values are already on the render object because loading ends with the set-up step.
    EXPECT_EQ(std::get<float>(*node.render->parameter("U_SPEED")), 2.0f);
    EXPECT_EQ(std::get<Vec3>(*node.render->parameter("U_TINT")), Vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(node.render->parameter("U_MAT"), nullptr);
    // A Mat4 uniform gets its slot registered but no value, so whoever needs it has to set it
    // separately.
    EXPECT_NE(world.resources().materials().slot("U_MAT"), nullptr);
    EXPECT_TRUE(
        world.log().contains("particle uniform without enough values: U_SHORT", engine::LogLevel::Warning));
}

// Values set before loading differ in fate: the offset and the named parameter are remembered and
// applied by the set-up step, while the rotation needs an emitter at the time of the call. A scale
// that was not set is applied as 1.
TEST_F(ParticleNodeTest, SetUpShowsTheEmitterAndAppliesTheGlobalValues) {
    node.SetGlobalOffset(Vec3(1, 2, 3));
    node.SetGlobalRotation(engine::Mat4(2.0f));  // lost: no emitter yet
    node.SetParameter("U_A", 1.0f);
    load(R"({"Type":"CPU","Data":{}})");
    EXPECT_EQ(node.emitter->createCount(), 1);
    EXPECT_TRUE(node.render->hasProperty(engine::render_property::kShow));
    EXPECT_EQ(std::get<Vec3>(*node.render->parameter("PARTICLE_GLOBAL_OFFSET")), Vec3(1, 2, 3));
    EXPECT_EQ(std::get<Vec3>(*node.render->parameter("PARTICLE_GLOBAL_SCALE")), Vec3(1, 1, 1));
    EXPECT_EQ(node.render->parameter("PARTICLE_GLOBAL_ROTATION_MATRIX"), nullptr);
    EXPECT_EQ(std::get<float>(*node.render->parameter("U_A")), 1.0f);
    EXPECT_TRUE(node.emitter->textures().empty());
    EXPECT_TRUE(node.emitter->materials().empty());

    // With an emitter present, a global value reaches the render object at once. A named parameter
    // such as U_B is only queued and shows up after the next SetUp.
    node.SetGlobalScale(Vec3(2, 2, 2));
    EXPECT_EQ(std::get<Vec3>(*node.render->parameter("PARTICLE_GLOBAL_SCALE")), Vec3(2, 2, 2));
    node.SetParameter("U_B", 5.0f);
    EXPECT_EQ(node.render->parameter("U_B"), nullptr);
    node.SetUp();
    EXPECT_EQ(std::get<float>(*node.render->parameter("U_B")), 5.0f);
    // SetUp may run again on a finished node, and each run creates the emitter once more: once
    // during loading and once here.
    EXPECT_EQ(node.emitter->createCount(), 2);

    node.SetShow(false);
    EXPECT_FALSE(node.render->hasProperty(engine::render_property::kShow));
}

TEST_F(ParticleNodeTest, BrokenDescriptionsMakeNoEmitterOrSkipTheirPieces) {
    ParticleNode missing;
    missing.CreateResource("docs:fx/none.json");
    EXPECT_EQ(missing.emitter, nullptr);
    EXPECT_TRUE(world.log().contains("json file:docs:fx/none.json not exist", engine::LogLevel::Error));
    // After a failed load the node has no emitter, and these calls must do nothing.
    missing.Update(1);
    missing.SetShow(false);
    missing.Reset();
    // An array at the root, an unknown Type, a missing Type and JSON that breaks off each end
    // without an emitter. CreateEmitter would have made a CPU emitter for an unknown type, so the
    // loader has to reject it beforehand.
    for (const char* text : {R"([1,2])", R"({"Type":"TPU","Data":{}})", R"({"Data":{}})", "{\"Type\":"}) {
        ParticleNode n;
        world.files().write("docs:fx/bad.json", text);
        zarvojson::clearCache();
        n.CreateResource("docs:fx/bad.json");
        EXPECT_EQ(n.emitter, nullptr) << text;
    }
}

// The check follows the depth of the path step by step. "sub/../in.png" goes to 1 and back to 0,
// so it stays inside, whereas "sub/../../out.png" falls to -1 and is refused. Each ground for
// refusal has its own message, and a refused texture does not keep the others from loading.
TEST_F(ParticleNodeTest, FileNamesThatLeaveTheFolderAreRefused) {
    load(R"({"Type":"CPU","Data":{
        "Textures":[{"Path":"../secret.png","Slot":0},{"Path":"root:x.png","Slot":0},{"Path":"/etc/x.png","Slot":0},
                    {"Path":"sub/ok.png","Slot":1},{"Path":"sub/../in.png","Slot":2},{"Path":"sub/../../out.png","Slot":3},
                    {"Path":"","Slot":4}],
        "Pass":[{"TextureIndex":[1,2,3,4,5,6,7]}]}})");
    ASSERT_EQ(node.emitter->textures().size(), 2u);
    EXPECT_EQ(node.emitter->textures()[0].request.path, "docs:fx/sub/ok.png");
    // An accepted path is joined as written; the ".." is not folded away.
    EXPECT_EQ(node.emitter->textures()[1].request.path, "docs:fx/sub/../in.png");
    EXPECT_TRUE(world.log().contains("file name refused, it leaves its folder: ../secret.png",
                                     engine::LogLevel::Error));
    EXPECT_TRUE(
        world.log().contains("file name refused, it carries a scheme: root:x.png", engine::LogLevel::Error));
    EXPECT_TRUE(
        world.log().contains("file name refused, it is absolute: /etc/x.png", engine::LogLevel::Error));
    EXPECT_TRUE(world.log().contains("file name refused, it leaves its folder: sub/../../out.png",
                                     engine::LogLevel::Error));
    EXPECT_TRUE(world.log().contains("file name refused, it names no file: ", engine::LogLevel::Error));
}

// Stop and Disable each hold back the emitter's time by themselves. Start is called before Disable
// so that each switch is tested alone.
TEST_F(ParticleNodeTest, UpdatesAndSwitchesReachTheEmitter) {
    load(R"({"Type":"CPU","Data":{}})");
    node.Update(0.5);
    EXPECT_EQ(node.emitter->age(), 0.5);
    // Half a second yields 15 particles, a rate of 30 per second with nothing configured in the
    // description.
    EXPECT_EQ(node.emitter->particleCount(), 15);
    node.Stop();
    node.AsyncUpdate(0.5);
    EXPECT_EQ(node.emitter->age(), 0.5);
    node.Start();
    node.Disable();
    node.Update(1);
    node.Enable();
    node.Update(1);
    // Only the first and the last update count, 0.5 + 1 = 1.5; the one made while stopped and the
    // one made while disabled add nothing, not even later.
    EXPECT_EQ(node.emitter->age(), 1.5);
    node.Reset();
    EXPECT_EQ(node.emitter->particleCount(), 0);
}

}  // namespace
}  // namespace zarvoroot
