/*
 * Builds whole models from folders holding a "config.json" and checks what the loader makes of
 * them: meshes, materials, textures, skeletons, skins and boxes. Version 1 gives animated meshes
 * their own skeletons, while later versions place one shared skeleton node in the model. Animation
 * calls on the model are then routed to that node or to the meshes, depending on the version and
 * on whether the model is skinned. The remaining tests cover refused names, failed loads, physics,
 * joints and the node registry.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/ModelNode.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "tests/common/quorinnode/ModelFolder.h"
#include "zarvoroot/common/script/quorinutility/pbrlighting.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/quorinnode.h"

namespace zarvoroot {
namespace {

using engine::AnimationStatus;
using engine::Vec3;
using testing::copyModelFolder;
using testing::writeModelFolder;

class ModelNodeTest : public ::testing::Test {
  protected:
    // Runs after the world member is built and before any model is loaded.
    void SetUp() override { pbrlighting::Initialize(); }
    // Flattens a mesh's textures to "slot=path" strings in the order they were pushed, so one
    // comparison checks slots, paths and order together.
    std::vector<std::string> textures(const MeshNode& m) {
        std::vector<std::string> out;
        for (const auto& t : m.render->textures()) out.push_back(t.slot + "=" + t.path);
        return out;
    }
    engine::World world;
};

TEST_F(ModelNodeTest, VersionOneGivesEachAnimatedMeshItsOwnSkeletonAndSkin) {
    const std::string folder = copyModelFolder(world, "v1");
    ModelNode model;
    ASSERT_TRUE(model.CreateResource(folder));
    // This description states no version, and the model reports that as an empty value rather than
    // 1.
    EXPECT_FALSE(model.version);
    EXPECT_FALSE(model.GetSkinNode());
    ASSERT_EQ(model.nodes.size(), 2u);
    MeshNode* body = model.GetMeshNode("body.mesh");
    MeshNode* hat = model.GetMeshNode("hat.mesh");
    ASSERT_TRUE(body && hat);
    EXPECT_EQ(body->render->meshPath(), folder + "/body.mesh");
    // The animated mesh gets a skinned material chosen from its bone count and scale; the mesh
    // without a skeleton gets the plain default.
    EXPECT_EQ(body->render->materialPath(), "comm:documents/material/nl_skeleton4bmatrix.material");
    EXPECT_EQ(hat->render->materialPath(), "comm:documents/material/nl_simple.material");
    ASSERT_TRUE(body->skeleton);
    ASSERT_EQ(body->skeleton->files().size(), 2u);
    EXPECT_EQ(body->skeleton->files()[0].path, folder + "/body.skeleton");
    EXPECT_EQ(body->skeleton->files()[1].path, folder + "/walk.anim");
    EXPECT_EQ(body->skeleton->files()[1].kind, 0);
    // One skin for two meshes: the hat has no skeleton, so none is made for it.
    ASSERT_EQ(model.skincoms.size(), 1u);
    EXPECT_EQ(model.skincoms[0]->skeleton(), body->skeleton);
    EXPECT_TRUE(model.skincoms[0]->hasScale());
    EXPECT_EQ(textures(*body), std::vector<std::string>{"TEXTURE_DIFFUSE=" + folder + "/body.png"});
    EXPECT_EQ(textures(*hat), std::vector<std::string>{"TEXTURE_BUMP=" + folder + "/hat_n.png"});
    EXPECT_TRUE(model.isSkined);
    EXPECT_EQ(model.GetFrameCount(), 30);
    EXPECT_EQ(model.GetBindBox().min, Vec3(-1, 0, -1));
    EXPECT_EQ(model.GetBindBox().max, Vec3(1, 3, 1));
    EXPECT_EQ(body->node->parent(), model.node);
    EXPECT_EQ(hat->trans->localPosition(), Vec3(0));
}

// One row of inputs and the material path they must lead to.
struct MaterialCase {
    int bones;
    int alphamode;
    bool hasscale;
    bool pbr;
    const char* expected;
};

// The material's name is put together from the inputs: "pbr" or "nl", the bone count, "bmatrix"
// with scale or "bdual" without, and "_t" when transparent. So 2 bones, alpha mode 1, no scale and
// PBR give "pbr_skeleton2bdual_t".
TEST_F(ModelNodeTest, SkinnedMaterialsFollowBoneCountTransparencyScaleAndPbr) {
    const MaterialCase cases[] = {
        {4, 0, true, false, "comm:documents/material/nl_skeleton4bmatrix.material"},
        {4, 1, false, false, "comm:documents/material/nl_skeleton4bdual_t.material"},
        {16, 0, true, true, "comm:documents/material/pbr_skeleton16bmatrix.material"},
        {2, 1, false, true, "comm:documents/material/pbr_skeleton2bdual_t.material"},
    };
    // Numbers the folders, so each case writes and loads a description of its own.
    int n = 0;
    for (const auto& c : cases) {
        Json mat = {{"alphamode", c.alphamode}, {"pbrmetallicroughness", Json::object()}};
        // The presence of this texture is what makes a material PBR; the empty object alone does
        // not.
        if (c.pbr) mat["pbrmetallicroughness"]["metallicroughnesstexture"] = {{"path", "mr.png"}};
        Json rec = {{"name", "m.mesh"},       {"material", mat},
                    {"maxbonecnt", c.bones},  {"skeleton", "s.skeleton"},
                    {"animation", "a.anim"},  {"framecount", 5},
                    {"hasscale", c.hasscale}, {"boundingbox", {{"min", {0, 0, 0}}, {"max", {1, 1, 1}}}}};
        ModelNode model;
        model.CreateResource(
            writeModelFolder(world, "m" + std::to_string(n++), Json{{"meshes", {rec}}}.dump()));
        ASSERT_TRUE(model.GetMeshNode("m.mesh"));
        EXPECT_EQ(model.GetMeshNode("m.mesh")->render->materialPath(), c.expected);
    }
}

// The caller's default reaches neither mesh here: one is skinned and the other reflective, and
// both choices outrank it.
TEST_F(ModelNodeTest, PlainMeshesTakeTheCallersDefaultUnlessPbrOrReflective) {
    const std::string folder = copyModelFolder(world, "v2");
    ModelNode model;
    ASSERT_TRUE(model.CreateResource(folder, std::string("comm:documents/material/mine.material")));
    MeshNode* body = model.GetMeshNode("body.mesh");
    MeshNode* glass = model.GetMeshNode("glass.mesh");
    ASSERT_TRUE(body && glass);
    // Skinned, PBR, transparent, and the skeleton's animation carries no scale.
    EXPECT_EQ(body->render->materialPath(), "comm:documents/material/pbr_skeleton8bdual_t.material");
    // Glass also carries a metallic-roughness texture, yet the reflection material wins over a PBR
    // one.
    EXPECT_EQ(glass->render->materialPath(), "comm:documents/material/nl_reflection.material");
    // The base colour is pushed twice, first to the diffuse slot and again at the end to the PBR
    // one.
    EXPECT_EQ(textures(*glass),
              (std::vector<std::string>{
                  "TEXTURE_DIFFUSE=" + folder + "/glass.png", "TEXTURE_REFLECTION=" + folder + "/env.png",
                  "TEXTURE_AMR=" + folder + "/glass_mr.png", "TEXTURE_ALDEBO=" + folder + "/glass.png"}));
    // Index 1 is the reflection texture of the list above.
    EXPECT_EQ(glass->render->textures()[1].wrapS, engine::TextureWrap::Mirror);
    ASSERT_TRUE(glass->render->parameter("UNIFORM_REFFACTOR"));
    EXPECT_EQ(std::get<float>(*glass->render->parameter("UNIFORM_REFFACTOR")), 1.0f);
    // A PBR mesh with a normal map pushes it twice: bump slot and TEXTURE_NORMAL.
    EXPECT_EQ(textures(*body),
              (std::vector<std::string>{
                  "TEXTURE_DIFFUSE=" + folder + "/body.png", "TEXTURE_BUMP=" + folder + "/body_n.png",
                  "TEXTURE_AMR=" + folder + "/body_mr.png", "TEXTURE_NORMAL=" + folder + "/body_n.png",
                  "TEXTURE_ALDEBO=" + folder + "/body.png"}));
}

TEST_F(ModelNodeTest, VersionTwoSharesOneSkeletonNodeAmongItsSkinnedMeshes) {
    const std::string folder = copyModelFolder(world, "v2");
    ModelNode model;
    ASSERT_TRUE(model.CreateResource(folder));
    EXPECT_EQ(model.version, 2);
    SkeletonNode* skel = model.GetSkinNode();
    ASSERT_TRUE(skel);
    // The skeleton node is the model's first child, ahead of the meshes that depend on it.
    EXPECT_EQ(model.node->children().front(), skel->node);
    EXPECT_EQ(skel->GetFrameCount(), 24);
    ASSERT_EQ(skel->skeleton->files().size(), 2u);
    EXPECT_EQ(skel->skeleton->files()[1].path, folder + "/idle.anim");
    EXPECT_EQ(skel->skeleton->files()[1].kind, 1);
    ASSERT_EQ(model.skincoms.size(), 1u);
    EXPECT_EQ(model.skincoms[0]->skeleton(), skel->skeleton);
    // The mesh must not own a skeleton as well; its skin refers to the shared one.
    EXPECT_FALSE(model.GetMeshNode("body.mesh")->skeleton);
    EXPECT_EQ(model.GetFrameCount(), 24);
    model.SetAnimationInterval(-3, 100);
    // The interval is clamped by the shared skeleton's 24 frames: -3 becomes 0 and 100 becomes 23.
    EXPECT_EQ(skel->skeleton->animationInterval(), std::make_pair(0, 23));
}

// When a version 2 model has no skeleton node, its animation calls go to the meshes instead.
TEST_F(ModelNodeTest, VersionTwoWithAnEmptySkeletonNameRoutesToTheMeshes) {
    const char* config = R"({"version": 2, "skeleton": {"name": ""}, "meshes": [
        {"name": "a.mesh", "maxbonecnt": 4, "material": {"alphamode": 0, "pbrmetallicroughness": {}},
         "boundingbox": {"min": [0, 0, 0], "max": [1, 1, 1]}}]})";
    ModelNode model;
    ASSERT_TRUE(model.CreateResource(writeModelFolder(world, "empty", config)));
    EXPECT_FALSE(model.GetSkinNode());
    // The bone count of 4 alone selects a skinned material, and the description names no scale,
    // hence "bdual".
    EXPECT_EQ(model.GetMeshNode("a.mesh")->render->materialPath(),
              "comm:documents/material/nl_skeleton4bdual.material");
    EXPECT_TRUE(model.skincoms.empty());
    // The model counts as skinned although no skin component exists. Updating therefore asks the
    // mesh, which has no skeleton and answers Stopped.
    EXPECT_TRUE(model.isSkined);
    EXPECT_EQ(model.UpdateAnimation(0.1), AnimationStatus::Stopped);
    EXPECT_EQ(model.GetFrameCount(), 0);
}

// A mesh without a bone count leaves the model unskinned. Stop, the interval and the frame count
// then pass the skeleton by, but UpdateAnimation still drives it.
TEST_F(ModelNodeTest, AnUnskinnedModelWithASkeletonStillAdvancesIt) {
    const char* config = R"({"version": 2,
        "skeleton": {"name": "s.skeleton", "animation": {"name": "a.anim", "hasscale": true, "framecount": 10}},
        "meshes": [{"name": "a.mesh", "material": {"pbrmetallicroughness": {}},
                    "boundingbox": {"min": [0, 0, 0], "max": [1, 1, 1]}}]})";
    ModelNode model;
    ASSERT_TRUE(model.CreateResource(writeModelFolder(world, "unskinned", config)));
    EXPECT_FALSE(model.isSkined);
    model.Stop();
    model.SetAnimationInterval(2, 3);
    // Still playing after model.Stop(), which shows that the call did not reach the skeleton.
    EXPECT_TRUE(model.GetSkinNode()->skeleton->playing());
    EXPECT_EQ(model.GetFrameCount(), 0);
    EXPECT_EQ(model.UpdateAnimation(0.1), AnimationStatus::Playing);
    // The frame has moved on, so the Playing answer above came from a real update.
    EXPECT_GT(model.GetSkinNode()->skeleton->frame(), 0);
}

// With a list of animations the skeleton has a default and no frame count of its own, as with a
// list loaded directly into a skeleton node.
TEST_F(ModelNodeTest, VersionThreeLoadsAnimationListsAndOutlines) {
    const std::string folder = copyModelFolder(world, "v3");
    ModelNode model;
    ASSERT_TRUE(model.CreateResource(folder));
    EXPECT_EQ(model.version, 3);
    SkeletonNode* skel = model.GetSkinNode();
    ASSERT_TRUE(skel);
    EXPECT_EQ(skel->skeleton->defaultAnimation(), "wave.anim");
    EXPECT_FALSE(skel->GetFrameCount());
    // Records every interval set during loading, in order, so both entries are checked and not
    // only the last.
    EXPECT_EQ(skel->skeleton->intervalsSet(), (std::vector<std::pair<int, int>>{{0, 9}, {0, 19}}));
    MeshNode* body = model.GetMeshNode("body.mesh");
    MeshNode* face = model.GetMeshNode("face.mesh");
    ASSERT_EQ(body->render->materialPasses().size(), 2u);
    EXPECT_EQ(body->render->materialPasses()[0]->material,
              "comm:documents/material/nl_skeleton2bmatrix.material");
    // The body takes the general outline material with a minimum width of 2, while the face below
    // carries an outline of its own with different values.
    const auto& top = body->render->materialPasses()[1];
    EXPECT_EQ(top->material, "comm:documents/material/outline.material");
    EXPECT_EQ(std::get<float>(top->params.at("MIN_WIDTH")), 2.0f);
    ASSERT_EQ(face->render->materialPasses().size(), 2u);
    const auto& own = face->render->materialPasses()[1];
    EXPECT_EQ(own->material, "comm:documents/material/face_outline.material");
    EXPECT_EQ(std::get<float>(own->params.at("MIN_WIDTH")), 0.5f);
    EXPECT_EQ(std::get<float>(own->params.at("RANGE_DISTANCE")), 3.0f);
    EXPECT_EQ(std::get<engine::Vec4>(own->params.at("Main_Color")), engine::Vec4(1, 0, 0, 1));
}

// After the first failure no further resource is created, but the walk over the description goes
// on. The hat still gets its node, its parent and its share of the bounding box, so the model can
// be inspected although loading returned false.
TEST_F(ModelNodeTest, AFailedMeshStopsTheLaterResourcesButKeepsTheirNodesAndBoxes) {
    const std::string folder = copyModelFolder(world, "v1");
    world.resources().catalogue().setFailing(folder + "/body.mesh");
    ModelNode model;
    EXPECT_FALSE(model.CreateResource(folder));
    MeshNode* hat = model.GetMeshNode("hat.mesh");
    ASSERT_TRUE(hat);
    // The hat's own file is fine; zero creations show that it was held back because of the body.
    EXPECT_EQ(hat->render->createCount(), 0);
    EXPECT_EQ(hat->node->parent(), model.node);
    EXPECT_FALSE(model.GetMeshNode("body.mesh")->skeleton->created());
    EXPECT_TRUE(model.skincoms.empty());
    EXPECT_EQ(model.GetBindBox().max, Vec3(1, 3, 1));
}

// Two animated version-1 meshes whose skeletons are made to answer the given statuses.
TEST_F(ModelNodeTest, MeshStatusesCombineIntoTheModels) {
    // Both meshes have their own skeleton with 10 frames, so each can be brought to a different
    // status.
    const char* config = R"({"meshes": [
        {"name": "a.mesh", "maxbonecnt": 2, "skeleton": "a.sk", "animation": "a.anim", "framecount": 10, "hasscale": true,
         "material": {"pbrmetallicroughness": {}}, "boundingbox": {"min": [0, 0, 0], "max": [1, 1, 1]}},
        {"name": "b.mesh", "maxbonecnt": 2, "skeleton": "b.sk", "animation": "b.anim", "framecount": 10, "hasscale": true,
         "material": {"pbrmetallicroughness": {}}, "boundingbox": {"min": [0, 0, 0], "max": [1, 1, 1]}}]})";
    // Prepares a skeleton so that its next update gives the wanted status. Done needs looping off
    // and a step long enough to pass the last frame.
    auto make = [](engine::SkeletonComponent& s, AnimationStatus st) {
        switch (st) {
            case AnimationStatus::Error:
                s.failNextUpdate();
                break;
            case AnimationStatus::Playing:
                s.setLoop(true);
                break;
            case AnimationStatus::Done:
                s.setLoop(false);
                break;
            case AnimationStatus::Stopped:
                s.stop();
                break;
        }
    };
    struct Case {
        AnimationStatus a, b, model;
    };
    // Done comes out only if both meshes are done. Error outranks Playing, and both Playing and
    // Stopped outrank Done, whichever mesh reports them in these rows.
    const Case cases[] = {
        {AnimationStatus::Done, AnimationStatus::Stopped, AnimationStatus::Stopped},
        {AnimationStatus::Playing, AnimationStatus::Error, AnimationStatus::Error},
        {AnimationStatus::Done, AnimationStatus::Done, AnimationStatus::Done},
        {AnimationStatus::Done, AnimationStatus::Playing, AnimationStatus::Playing},
        {AnimationStatus::Stopped, AnimationStatus::Stopped, AnimationStatus::Stopped},
    };
    int n = 0;
    for (const auto& c : cases) {
        ModelNode model;
        ASSERT_TRUE(model.CreateResource(writeModelFolder(world, "two" + std::to_string(n++), config)));
        make(*model.GetMeshNode("a.mesh")->skeleton, c.a);
        make(*model.GetMeshNode("b.mesh")->skeleton, c.b);
        // A step of 10.0 carries a skeleton that does not loop past its 10 frames, which yields
        // Done; a looping one stays Playing.
        EXPECT_EQ(model.UpdateAnimation(10.0), c.model) << int(c.a) << "," << int(c.b);
    }
}

// An unskinned model without a skeleton node has nothing to advance, so the answer is Stopped and
// the frame count 0.
TEST_F(ModelNodeTest, AnUnskinnedVersionOneModelReportsStoppedWithoutAskingItsMeshes) {
    const char* config = R"({"meshes": [{"name": "a.mesh", "material": {"pbrmetallicroughness": {}},
        "boundingbox": {"min": [0, 0, 0], "max": [1, 1, 1]}}]})";
    ModelNode model;
    ASSERT_TRUE(model.CreateResource(writeModelFolder(world, "plain", config)));
    EXPECT_EQ(model.UpdateAnimation(0.5), AnimationStatus::Stopped);
    EXPECT_EQ(model.GetFrameCount(), 0);
}

TEST_F(ModelNodeTest, ShowShadowParameterAndSequenceReachEveryMesh) {
    ModelNode model;
    // Set before loading: the model has to keep the number and give it to meshes created later.
    model.SetSequence(7);
    ASSERT_TRUE(model.CreateResource(copyModelFolder(world, "v1")));
    MeshNode* hat = model.GetMeshNode("hat.mesh");
    EXPECT_EQ(hat->render->sequence(), 7);
    model.SetShow(true);
    // Showing a model that is already shown must write nothing to the render component.
    EXPECT_EQ(hat->render->propertyWrites(), 0);
    model.SetShadowCaster(true);
    EXPECT_EQ(model.isCaster, true);
    model.SetShadowCaster(false);
    EXPECT_FALSE(hat->IsRenderProperty(engine::render_property::kShadowCaster));
    // An empty value is ignored, so the parameter is not created.
    model.SetParameter("TINT", std::nullopt);
    EXPECT_FALSE(hat->render->parameter("TINT"));
    model.SetParameter("TINT", engine::Vec4(1, 0, 0, 1));
    // The value is set on the model but read from a mesh, to show that it is passed down.
    EXPECT_TRUE(model.GetMeshNode("body.mesh")->render->parameter("TINT"));
}

TEST_F(ModelNodeTest, PhysicsBodyIsOnePerModelAndTheMeshKindNeedsOneMesh) {
    ModelNode model;
    ASSERT_TRUE(model.CreateResource(copyModelFolder(world, "v1")));
    // The inner catch checks the message and throws again, so the outer check can still confirm
    // the exception's type.
    EXPECT_THROW(
        {
            try {
                // This model has two meshes, and a mesh shape can be built from only one.
                model.RigidBodyComponent(engine::ShapeKind::Mesh, 1);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Physic component only support one mesh node model!");
                throw;
            }
        },
        std::runtime_error);
    // The refused call leaves no body behind, so the box below can still be created.
    EXPECT_FALSE(model.rigid);
    model.RigidBodyComponent(engine::ShapeKind::Box, 2);
    ASSERT_TRUE(model.rigid);
    // Half the size of the bounding box: from (-1, 0, -1) to (1, 3, 1) gives (1, 1.5, 1).
    EXPECT_EQ(model.rigid->shape().halfExtents, Vec3(1, 1.5f, 1));
    model.RigidBodyComponent(engine::ShapeKind::Sphere, 5);
    // The second request changes nothing: the body from the first call stays, with its box shape.
    EXPECT_EQ(model.rigid->shape().kind, engine::ShapeKind::Box);
}

TEST_F(ModelNodeTest, NamesThatLeaveTheFolderAreRefusedAndTheirMeshSkipped) {
    // The first and third meshes are refused for their own names and the second for its texture's
    // path. The last steps into "data" and back, so it stays inside the folder.
    const char* config = R"({"meshes": [
        {"name": "../../secret.mesh", "material": {}, "boundingbox": {"min": [0, 0, 0], "max": [1, 1, 1]}},
        {"name": "ok.mesh", "material": {"pbrmetallicroughness": {"basecolortexture": {"path": "comm:documents/x.png"}}}},
        {"name": "/abs.mesh", "material": {}},
        {"name": "./data/../kept.mesh", "material": {}}]})";
    ModelNode model;
    // Refused names do not fail the load: the meshes concerned are left out and the result is
    // still true.
    EXPECT_TRUE(model.CreateResource(writeModelFolder(world, "escape", config)));
    EXPECT_EQ(model.nodes.size(), 1u);
    // The mesh is found under its name as written, with the ".." unresolved.
    ASSERT_TRUE(model.GetMeshNode("./data/../kept.mesh"));
    EXPECT_EQ(model.GetMeshNode("./data/../kept.mesh")->render->meshPath(),
              "docs:models/escape/./data/../kept.mesh");
    EXPECT_TRUE(world.log().contains("file name refused, it leaves its folder: ../../secret.mesh",
                                     engine::LogLevel::Error));
    EXPECT_TRUE(world.log().contains("file name refused, it carries a scheme: comm:documents/x.png",
                                     engine::LogLevel::Error));
    EXPECT_TRUE(
        world.log().contains("file name refused, it is absolute: /abs.mesh", engine::LogLevel::Error));
}

TEST_F(ModelNodeTest, VersionOneMeshesLoadInDocumentOrder) {
    // The keys are in reverse alphabetical order, so a JSON object that sorted its keys would load
    // "a.mesh" first and fail the check below.
    const char* config =
        R"({"zeta": [{"name": "z.mesh", "material": {}}], "alpha": [{"name": "a.mesh", "material": {}}]})";
    ModelNode model;
    ASSERT_TRUE(model.CreateResource(writeModelFolder(world, "order", config)));
    ASSERT_EQ(model.node->children().size(), 2u);
    EXPECT_EQ(model.node->children()[0], model.GetMeshNode("z.mesh")->node);
}

TEST_F(ModelNodeTest, AMissingDescriptionOrAnotherVersionBuildsNothing) {
    ModelNode model;
    EXPECT_FALSE(model.CreateResource("docs:models/none"));
    EXPECT_TRUE(
        world.log().contains("json file:docs:models/none/config.json not exist", engine::LogLevel::Error));
    const std::string v3 = copyModelFolder(world, "v3");
    // CreateResource2 accepts only its own version: given a version 3 folder, it returns false
    // before creating nodes or storing a version.
    EXPECT_FALSE(model.CreateResource2(v3, std::nullopt, engine::BufferUsage::Static, std::nullopt));
    EXPECT_TRUE(model.nodes.empty());
    EXPECT_FALSE(model.version);
}

TEST_F(ModelNodeTest, JointsAndKinematicsGoToTheSkeletonNodeOrAnswerNothing) {
    ModelNode plain;
    ASSERT_TRUE(plain.CreateResource(copyModelFolder(world, "v1")));
    // A version 1 model has no skeleton node of its own, even though one of its meshes has a
    // skeleton, so these calls have no target and answer nothing.
    EXPECT_FALSE(plain.GetJoint("hand"));
    EXPECT_FALSE(plain.CreateJoint("hand", Vec3(0), Vec3(1)));
    EXPECT_FALSE(plain.BuildKinematics());

    const std::string folder = copyModelFolder(world, "v2");
    // Joints and roots have to be registered under the skeleton's full path before the folder is
    // loaded.
    world.resources().catalogue().setMesh(folder + "/rig.skeleton",
                                          {{"joints", {"hip", "hand"}}, {"roots", {"hip"}}});
    ModelNode rigged;
    ASSERT_TRUE(rigged.CreateResource(folder));
    EXPECT_EQ(rigged.GetJointNames(), (std::vector<std::string>{"hip", "hand"}));
    EXPECT_EQ(rigged.GetBoneRoots(), std::vector<std::string>{"hip"});
    TransNode* hand = rigged.GetJoint("hand");
    ASSERT_TRUE(hand);
    // Asking again gives the same view, so the pointer may be kept.
    EXPECT_EQ(rigged.GetJoint("hand"), hand);
    hand->SetLocalPosition(1, 0, 0);
    EXPECT_EQ(hand->GetLocalPosition(), Vec3(1, 0, 0));
    // Results are compared with true rather than just tested, so an empty answer fails as well as
    // false. The joints come first, because a root can be set only once the kinematics component
    // exists.
    EXPECT_EQ(rigged.CreateJoint("hand", Vec3(-1), Vec3(1)), true);
    EXPECT_EQ(rigged.CreateJoint("hip", Vec3(-1), Vec3(1)), true);
    EXPECT_EQ(rigged.SetRootJoint("hip"), true);
    EXPECT_EQ(rigged.CreateEffector("hand"), true);
    EXPECT_EQ(rigged.SetTarget("hand", Vec3(1, 2, 3)), true);
    EXPECT_EQ(rigged.LinkJoints("hip", "hand"), true);
    EXPECT_EQ(rigged.BuildKinematics(), true);
    EXPECT_EQ(rigged.UpdateKinematics(), true);
    // Exactly one step shows that the update reached the component and that building did not count
    // as one.
    EXPECT_EQ(rigged.GetSkinNode()->ik->steps(), 1);
}

TEST_F(ModelNodeTest, TheRegistryMakesModelsAndMeshesByName) {
    // The cast checks the real type behind the base pointer; a failed cast gives null and fails
    // the test.
    EXPECT_TRUE(dynamic_cast<ModelNode*>(quorinnode::create("ModelNode").get()));
    EXPECT_TRUE(dynamic_cast<MeshNode*>(quorinnode::create("MeshNode").get()));
    // Also fixes the registry's order: "MeshNode" has to stay the third entry.
    EXPECT_EQ(quorinnode::registry()[2].first, "MeshNode");
}

}  // namespace
}  // namespace zarvoroot
