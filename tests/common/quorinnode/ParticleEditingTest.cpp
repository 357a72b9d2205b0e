/*
 * Builds and edits particle emitters through calls on ParticleNode, with no description file
 * involved, and reads the results back from the node, its emitter and its modifier. CreateEmitter
 * has to come first: it chooses between a CPU emitter, which comes with a particlemodifier, and a
 * GPU emitter, which has none. Affectors, textures and shader parts then go to the emitter, while
 * curves, colours and parameter values go to the modifier. SetUp closes the building sequence, and
 * the last test pins what the calls answer when the emitter or the modifier is absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/ParticleNode.h"

namespace zarvoroot {
namespace {

using engine::ParticleParam;
using engine::TangentMode;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

class ParticleEditingTest : public ::testing::Test {
  protected:
    // Declared before the node, so it is constructed first and destroyed last.
    engine::World world;
    ParticleNode node;
};

TEST_F(ParticleEditingTest, CreateEmitterMakesAGpuEmitterOnlyForGpu) {
    struct Case {
        const char* type;
        engine::EmitterKind kind;
        int emittertype;
    };
    // The match is exact and case-sensitive: only "GPU" selects the GPU emitter, and both "gpu"
    // and an empty type fall back to CPU. A description loaded from a file is stricter, since an
    // unknown Type there makes no emitter.
    for (const Case& c : {Case{"GPU", engine::EmitterKind::Gpu, 2}, Case{"CPU", engine::EmitterKind::Cpu, 1},
                          Case{"", engine::EmitterKind::Cpu, 1}, Case{"gpu", engine::EmitterKind::Cpu, 1}}) {
        ParticleNode n;
        n.CreateEmitter(c.type);
        ASSERT_NE(n.emitter, nullptr) << c.type;
        EXPECT_EQ(n.emitter->kind(), c.kind) << c.type;
        EXPECT_EQ(n.emittertype, c.emittertype) << c.type;
        EXPECT_EQ(n.particlemodifier != nullptr, c.kind == engine::EmitterKind::Cpu) << c.type;
    }
}

TEST_F(ParticleEditingTest, BuildingFromCodeFollowsTheDescriptionsOrder) {
    EXPECT_EQ(node.AddSphereShapeAffector(Vec3(0), 1, false), nullptr);  // no emitter yet
    node.CreateEmitter("CPU");
    // "Continus" is the spelling the lookup expects; correcting it here would make it an unknown
    // name.
    node.SetSpwanAndLifeType("Continus", "Normal");
    // Hemisphere and circle calls both produce affector code 26, so equal arguments give affectors
    // that can't be told apart by code or settings.
    auto* hemi = node.AddHemiSphereShapeAffector(Vec3(1, 2, 3), 4, true);
    auto* circle = node.AddCircleShapeAffector(Vec3(1, 2, 3), 4, true);
    EXPECT_EQ(hemi->code(), 26);
    EXPECT_EQ(circle->code(), 26);
    EXPECT_EQ(hemi->settings(), circle->settings());
    auto* general = node.AddGeneralAffector(30, 1, Vec4(1, 2, 0, 0), Vec4(3, 4, 0, 0));
    EXPECT_EQ(std::get<engine::ParticleRange>(*general->value("Range")).dataType, 1);
    // The fifth argument, 90, ends up under "ArcAngle", a setting that a cone read from a
    // description without an arc does not have.
    auto* cone = node.AddConeShapeAffector(Vec3(0), 1, 30, 2, 90, 1);
    EXPECT_EQ(std::get<float>(*cone->value("ArcAngle")), 90.0f);
    node.SetTexture("comm:textures/spark.png");
    node.SetShaderParts({"vs"}, {"fs"});
    // Same parts again, now with an explicit alpha mode. Each call appends a material instead of
    // replacing the earlier one, so index 0 keeps the default mode and index 1 carries "{ X }".
    node.SetShaderParts({"vs"}, {"fs"}, std::string("{ X }"));
    node.SetParameter("U_A", 1.0f);
    node.SetUp();
    ASSERT_EQ(node.emitter->textures().size(), 1u);
    EXPECT_EQ(node.emitter->textures()[0].slotOffset, 0);
    EXPECT_EQ(node.emitter->textures()[0].request.path, "comm:textures/spark.png");
    ASSERT_EQ(node.emitter->materials().size(), 2u);
    EXPECT_NE(node.emitter->materials()[0].find(std::string("ALPAH_MODE = ") +
                                                ParticleNode::kDefaultAlphaMode + "\n"),
              std::string::npos);
    EXPECT_NE(node.emitter->materials()[1].find("ALPAH_MODE = { X }\n"), std::string::npos);
    EXPECT_TRUE(node.render->hasProperty(engine::render_property::kShow));
    EXPECT_EQ(node.emitter->createCount(), 1);
}

TEST_F(ParticleEditingTest, AnimationRangesNeedBothBoundsAndARowMode) {
    node.CreateEmitter("CPU");
    struct Case {
        int mode;
        std::optional<float> rowMin, rowMax;
        bool constant;
        std::optional<float> startMin;
        std::vector<std::string> settings;
    };
    // The first case lacks the upper row bound and the second has both bounds but mode 0, so
    // neither gets "Row". The frame bounds 3 and 4 are passed each time, yet "ConstantFrame"
    // appears only when the flag is true. A start of 0 in the last case counts as present, because
    // the test is for a value and not for non-zero.
    for (const Case& c :
         {Case{1, 1, std::nullopt, false, std::nullopt, {"Tiles", "Mode", "Cycles"}},
          Case{0, 1, 2, false, std::nullopt, {"Tiles", "Mode", "Cycles"}},
          Case{1, 1, 2, true, 0.0f, {"Tiles", "Mode", "Cycles", "Row", "ConstantFrame", "StartFrame"}}}) {
        auto* a = node.AddAnimationAffector(Vec2(4, 4), 1, c.mode, c.rowMin, c.rowMax, c.constant, 3.0f, 4.0f,
                                            c.startMin, 5.0f);
        std::vector<std::string> names;
        for (const auto& [name, value] : a->settings()) names.push_back(name);
        EXPECT_EQ(names, c.settings);
    }
}

TEST_F(ParticleEditingTest, TheModifierIsEditedByParameterName) {
    node.CreateEmitter("CPU");
    node.AddCurve("Alpha");
    node.AddCurvePoint("Alpha", "Linear", 0, "Linear", 0, Vec2(0, 0));
    node.AddCurvePoint("Alpha", "Free", 2, "Free", 0, Vec2(1, 1));
    // Added last but stored in the middle, as points are kept sorted by offset: 0, 0.5, 1. Offset
    // 0.25 lies halfway between the first two, so interpolation gives 0.5.
    node.AddCurvePoint("Alpha", "Linear", 0, "Linear", 0, Vec2(0.5f, 1));
    EXPECT_EQ(node.GetCurvePointCount("Alpha"), 3);
    EXPECT_EQ(node.GetCurvePosition("Alpha", 1), Vec2(0.5f, 1));
    EXPECT_EQ(node.GetCurvePointIndex("Alpha", 1.0f), 2);
    EXPECT_NEAR(*node.Interpolate("Alpha", 0.25f), 0.5f, 1e-6);
    EXPECT_EQ(node.GetCurveLeftTangentMode("Alpha", 2), TangentMode::Free);
    node.SetCurveRightTangentMode("Alpha", 2, "Linear");
    EXPECT_EQ(node.GetCurveRightTangentMode("Alpha", 2), TangentMode::Linear);
    node.SetCurveLeftTangentValue("Alpha", 2, 3);
    EXPECT_EQ(node.GetCurveLeftTangentValue("Alpha", 2), 3.0f);
    node.SetCurvePointValue("Alpha", 0, 0.25f);
    // Moving a point can change its index. Point 0 goes from offset 0 to 0.75, passes the point at
    // 0.5 and becomes index 1, so the removal below at index 0 takes out the point at 0.5.
    node.SetCurvePointOffset("Alpha", 0, 0.75f);
    EXPECT_EQ(node.GetCurvePosition("Alpha", 1), Vec2(0.75f, 0.25f));
    node.RemoveCurvePoint("Alpha", 0);
    EXPECT_EQ(node.GetCurvePointCount("Alpha"), 2);
    // With the modifier still there, a removed curve counts 0 points, whereas a node without a
    // modifier answers nothing at all.
    node.RemoveCurve("Alpha");
    EXPECT_EQ(node.GetCurvePointCount("Alpha"), 0);
    EXPECT_EQ(node.Interpolate("Alpha", 0.5f), std::nullopt);

    node.AddColorGradient();
    // Blue at 1 goes in before red at 0, yet index 0 reads red: colour points are ordered by
    // offset too.
    node.AddColorPoint(1, Vec3(0, 0, 1));
    node.AddColorPoint(0, Vec3(1, 0, 0));
    EXPECT_EQ(node.GetColorPointCount(), 2);
    EXPECT_EQ(node.GetColorPoint(0), Vec3(1, 0, 0));
    EXPECT_EQ(node.GetColorOffset(1), 1.0f);
    EXPECT_EQ(node.InterpolateColor(0.5f), Vec3(0.5f, 0, 0.5f));
    node.RemoveColorPoint(0);
    EXPECT_EQ(node.GetColorPointCount(), 1);

    node.SetGravity(Vec3(0, -1, 0));
    EXPECT_EQ(node.particlemodifier->gravity(), Vec3(0, -1, 0));
    node.SetRandomBetween("Hue", 0.1f, 0.2f);
    EXPECT_EQ(node.particlemodifier->randomBetween(ParticleParam::Hue), std::make_pair(0.1f, 0.2f));
    node.SetBaseParam("Scale", 2);
    node.SetRandomParam("Scale", 0.5f);
    EXPECT_EQ(node.GetBaseParam("Scale"), 2.0f);
    EXPECT_EQ(node.GetRandomParam("Scale"), 0.5f);
}

TEST_F(ParticleEditingTest, MultipliersNeedAListedNameAndAValue) {
    node.CreateEmitter("CPU");
    engine::ParticleModifier& m = *node.particlemodifier;
    node.SetParamMultipiler("Alpha", 3);
    node.SetParamMultipiler("Loudness", 5);
    // A listed name without a value leaves the multiplier at its default of 1.
    node.SetParamMultipiler("Angle", std::nullopt);
    node.SetParamMultipiler("Linear", 5);  // a tangent mode, no parameter
    EXPECT_EQ(m.multiplier(ParticleParam::Alpha), 3.0f);
    EXPECT_EQ(m.multiplier(ParticleParam::Angle), 1.0f);
    node.SetParamMultipiler("Alpha", 1);
    EXPECT_EQ(m.multiplier(ParticleParam::Alpha), 1.0f);
    node.SetParamMultipiler("Scale", 4);
    node.ResetParamMultipiler();
    EXPECT_EQ(m.multiplier(ParticleParam::Scale), 1.0f);
    // An unlisted name reads as -1 for the base and 0 for the random part, the same answers a node
    // without a modifier gives, so callers can't tell the two situations apart.
    EXPECT_EQ(node.GetBaseParam("Loudness"), -1.0f);
    EXPECT_EQ(node.GetRandomParam("Loudness"), 0.0f);
}

// A GPU emitter, like a node without an emitter, has no modifier: edits do nothing and readers answer
// -1, 0 or nothing.
TEST_F(ParticleEditingTest, WithoutAModifierEditsDoNothing) {
    ParticleNode none;
    node.CreateEmitter("GPU");
    // The same calls run on a GPU node and on a node that never got an emitter, because both must
    // take the path without a modifier.
    for (ParticleNode* n : {&node, &none}) {
        n->SetParamMultipiler("Alpha", 2);
        n->AddCurve("Alpha");
        n->AddCurvePoint("Alpha", "Linear", 0, "Linear", 0, Vec2(0, 1));
        n->SetBaseParam("Alpha", 1);
        n->AddColorGradient();
        n->AddColorPoint(0, Vec3(1));
        EXPECT_EQ(n->GetBaseParam("Alpha"), -1.0f);
        EXPECT_EQ(n->GetRandomParam("Alpha"), 0.0f);
        EXPECT_EQ(n->GetCurvePointCount("Alpha"), std::nullopt);
        EXPECT_EQ(n->GetCurvePosition("Alpha", 0), std::nullopt);
        EXPECT_EQ(n->Interpolate("Alpha", 0), std::nullopt);
        EXPECT_EQ(n->GetCurveLeftTangentMode("Alpha", 0), std::nullopt);
        EXPECT_EQ(n->GetColorPointCount(), std::nullopt);
        EXPECT_EQ(n->InterpolateColor(0), std::nullopt);
    }
    // Emitter calls on an empty node must neither crash nor create an emitter as a side effect.
    EXPECT_EQ(none.AddBoxShapeAffector(Vec3(0), 1, 1, 1, 0), nullptr);
    none.SetTexture("comm:x.png");
    none.SetShaderParts({}, {});
    none.SetUp();
    EXPECT_EQ(none.emitter, nullptr);
}

}  // namespace
}  // namespace zarvoroot
