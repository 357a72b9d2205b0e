/*
 * Checks the mesh, blendshape and skeleton wrappers by loading made-up resource paths and reading
 * what reached the engine components. The world's catalogue stands for file contents: tests that
 * need joints or a failing load register them there before creating the resource. A recurring
 * subject is the frame count, which decides how far an animation interval is clamped and is absent
 * when no single animation defines it.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/MeshNode.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/BlendshapeNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/SkeletonNode.h"

namespace zarvoroot {
namespace {

using engine::AnimationStatus;

class MeshNodeTest : public ::testing::Test {
  protected:
    engine::World world;
};

// Without a skeleton the animation calls do nothing, and updating answers Stopped rather than an
// error, so callers need not check for a skeleton first.
TEST_F(MeshNodeTest, AMeshWithoutAnimationHasNoSkeletonAndIgnoresAnimationCalls) {
    MeshNode mesh;
    ASSERT_TRUE(mesh.CreateResource("docs:m.mesh", "comm:documents/material/nl_simple.material"));
    EXPECT_EQ(mesh.render->materialPath(), "comm:documents/material/nl_simple.material");
    EXPECT_EQ(mesh.render->meshPath(), "docs:m.mesh");
    EXPECT_FALSE(mesh.skeleton);
    EXPECT_FALSE(mesh.GetFrameCount());
    mesh.Play();
    mesh.SetLoop(false);
    mesh.Reset(3);
    mesh.SetAnimationInterval(1, 2);
    EXPECT_EQ(mesh.UpdateAnimation(0.1), AnimationStatus::Stopped);
}

TEST_F(MeshNodeTest, AnAnimatedMeshQueuesSkeletonAndKeyframesAndClampsItsInterval) {
    MeshNode mesh;
    // The last two arguments are the frame count, 30, and the kind handed on with the keyframe
    // file, 1.
    ASSERT_TRUE(mesh.CreateResource("docs:m.mesh", "comm:m.material", std::string("docs:m.skeleton"),
                                    std::string("docs:walk.anim"), 30, 1));
    ASSERT_TRUE(mesh.skeleton);
    EXPECT_EQ(mesh.skeleton->owner(), mesh.node);
    ASSERT_EQ(mesh.skeleton->files().size(), 2u);
    EXPECT_EQ(mesh.skeleton->files()[0].role, engine::SkeletonFileRole::Skeleton);
    EXPECT_EQ(mesh.skeleton->files()[1].role, engine::SkeletonFileRole::Keyframes);
    EXPECT_EQ(mesh.skeleton->files()[1].kind, 1);
    EXPECT_EQ(mesh.skeleton->animationInterval(), std::make_pair(0, 29));
    EXPECT_EQ(mesh.GetFrameCount(), 30);
    // With 30 frames the valid range is 0 to 29, so -5 rises to 0 and 40 falls to 29.
    mesh.SetAnimationInterval(-5, 40);
    EXPECT_EQ(mesh.skeleton->animationInterval(), std::make_pair(0, 29));
    EXPECT_EQ(mesh.UpdateAnimation(0.1), AnimationStatus::Playing);
    mesh.Stop();
    EXPECT_EQ(mesh.UpdateAnimation(0.1), AnimationStatus::Stopped);
}

TEST_F(MeshNodeTest, AFailedMeshNeverCreatesItsSkeleton) {
    // Registered before the load, so that creating this mesh fails.
    world.resources().catalogue().setFailing("docs:broken.mesh");
    MeshNode mesh;
    EXPECT_FALSE(mesh.CreateResource("docs:broken.mesh", "comm:m.material", std::string("docs:s"),
                                     std::string("docs:a"), 10));
    // The skeleton component is attached although the mesh failed; only its creation is held back,
    // and updates then answer Error instead of Stopped.
    ASSERT_TRUE(mesh.skeleton);
    EXPECT_EQ(mesh.skeleton->createCount(), 0);
    EXPECT_EQ(mesh.UpdateAnimation(0.1), AnimationStatus::Error);
}

// An outline becomes a second material pass after the mesh's own. Omitted values turn into 2 for
// the minimum width, 2 for the range distance and 1 for the offset scale.
TEST_F(MeshNodeTest, OutlineRecordsFillTheirDefaults) {
    struct Case {
        OutlineRecord outline;
        float minwidth, rangedis, offsetscale;
    };
    // The record and the expectations list their values in different orders: 0.5, 1 and 3 in the
    // second record are offset scale, minimum width and range distance.
    const Case cases[] = {
        {{"comm:outline.material", {0, 0, 0, 1}, 4, std::nullopt, std::nullopt, std::nullopt},
         2.0f,
         2.0f,
         1.0f},
        {{"comm:outline.material", {1, 1, 0, 1}, 4, 0.5f, 1.0f, 3.0f}, 1.0f, 3.0f, 0.5f},
    };
    for (const auto& c : cases) {
        MeshNode mesh;
        mesh.CreateResource("docs:m.mesh", "comm:body.material", std::nullopt, std::nullopt, 0, 0,
                            engine::BufferUsage::Static, c.outline);
        ASSERT_EQ(mesh.render->materialPasses().size(), 2u);
        EXPECT_EQ(mesh.render->materialPasses()[0]->material, "comm:body.material");
        const auto& p = mesh.render->materialPasses()[1]->params;
        EXPECT_EQ(mesh.render->materialPasses()[1]->material, "comm:outline.material");
        EXPECT_EQ(std::get<engine::Vec4>(p.at("Main_Color")), c.outline.color);
        EXPECT_EQ(std::get<float>(p.at("EDGE_WIDTH")), 4.0f);
        EXPECT_EQ(std::get<float>(p.at("MIN_WIDTH")), c.minwidth);
        EXPECT_EQ(std::get<float>(p.at("RANGE_DISTANCE")), c.rangedis);
        EXPECT_EQ(std::get<float>(p.at("OFFSET_SCALE")), c.offsetscale);
    }
    const auto& materials = world.resources().materials();
    // Creating the outlined meshes also declares their slots, and engine-provided inputs must be
    // of another kind than those set as parameters.
    EXPECT_EQ(materials.slot("INTERNAL_COLOR0")->kind, engine::SlotKind::Internal);
    EXPECT_EQ(materials.slot("RANGE_DISTANCE")->kind, engine::SlotKind::Uniform);
}

TEST_F(MeshNodeTest, JointsCarryAttachedNodes) {
    // Names the joints this skeleton path will have; it has to precede CreateResource, which loads
    // that path.
    world.resources().catalogue().setMesh("docs:m.skeleton", {{"joints", {"hip", "head"}}});
    MeshNode mesh, hat;
    mesh.CreateResource("docs:m.mesh", "comm:m.material", std::string("docs:m.skeleton"),
                        std::string("docs:a"), 10);
    mesh.AttachNodeToJoint("head", hat);
    // The attached node hangs below the joint's entity, and the joint below the mesh's, so the hat
    // follows both.
    EXPECT_EQ(hat.node->parent(), mesh.skeleton->joint("head"));
    EXPECT_EQ(mesh.skeleton->joint("head")->parent(), mesh.node);
}

TEST_F(MeshNodeTest, BlendshapesLoadOneFilePerNameFromTheFolderAsWritten) {
    BlendshapeNode face;
    face.CreateResource("docs:face.mesh", "comm:face.material");
    // The folder must end in its slash, because the path is the plain sum of folder, name and
    // ".mesh": "docs:shapes/" and "smile" give "docs:shapes/smile.mesh".
    ASSERT_TRUE(face.AttachBlendshape("docs:shapes/", {"smile", "blink"}));
    ASSERT_EQ(face.blendshape->vertexFiles().size(), 2u);
    EXPECT_EQ(face.blendshape->vertexFiles()[0].path, "docs:shapes/smile.mesh");
    EXPECT_EQ(face.blendshape->vertexFiles()[1].path, "docs:shapes/blink.mesh");
    // The indices in the name map start at 1, in the order of the names given.
    EXPECT_EQ(face.GetNameIndexMap(), (std::map<std::string, int>{{"smile", 1}, {"blink", 2}}));
    EXPECT_EQ(face.blendshape->owner(), face.node);
    face.UpdateBlendshape({0.5f, 1.0f});
    EXPECT_EQ(face.blendshape->weights(), (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(face.blendshape->updates(), 1);
}

// Each way of loading leaves a different frame count: a single animation gives its own, a list
// gives none, and a retarget gives that of the second animation.
TEST_F(MeshNodeTest, SkeletonLoadingFormsAndTheirFrameCounts) {
    SkeletonNode one, list, retarget, made;
    one.SetSkeletonAndAnims("docs:a.skeleton", AnimationInfo{"docs:a.anim", 12, true});
    EXPECT_EQ(one.GetFrameCount(), 12);
    // An animation marked as having scale is queued with kind 0; the retarget below shows 1 for
    // one without.
    EXPECT_EQ(one.skeleton->files()[1].kind, 0);

    list.SetSkeletonAndAnims2("docs:a.skeleton",
                              std::vector<AnimationInfo>{{"docs:x.anim", 5}, {"docs:y.anim", 8}}, false,
                              std::string("docs:y.anim"));
    EXPECT_FALSE(list.GetFrameCount());
    EXPECT_EQ(list.skeleton->defaultAnimation(), "docs:y.anim");
    EXPECT_EQ(list.skeleton->files().size(), 3u);
    list.SetAnimationInterval(-2, 99);
    // With no frame count there is no upper bound: -2 still rises to 0, but 99 stays.
    EXPECT_EQ(list.skeleton->animationInterval(), std::make_pair(0, 99));

    retarget.SetRetargetSkeletonAndAnims("docs:a.skeleton", {"docs:a.anim", 10, true}, "docs:b.skeleton",
                                         {"docs:b.anim", 40, false});
    ASSERT_EQ(retarget.skeleton->retargetRequests().size(), 1u);
    const auto& r = retarget.skeleton->retargetRequests()[0];
    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(r.retargetKind, 1);
    EXPECT_EQ(r.retargetAnimation, "docs:b.anim");
    // The count is 40, from the second animation, not 10 from the first, so the interval below is
    // cut to 0 to 39.
    EXPECT_EQ(retarget.GetFrameCount(), 40);
    retarget.SetAnimationInterval(-2, 99);
    EXPECT_EQ(retarget.skeleton->animationInterval(), std::make_pair(0, 39));

    made.CreateResource("docs:c.skeleton", 1, std::string("ignored"),
                        {{"docs:c1.anim", 4}, {"docs:c2.anim", 6}});
    // The first animation of the list becomes the default; the name passed as the third argument
    // has no effect.
    EXPECT_EQ(made.skeleton->defaultAnimation(), "docs:c1.anim");
    EXPECT_FALSE(made.GetFrameCount());
    made.AddRetarget(one);
    EXPECT_EQ(made.skeleton->retargetComponents(), std::vector<engine::SkeletonComponent*>{one.skeleton});
}

TEST_F(MeshNodeTest, AnUnknownJointIsLoggedAndKinematicsNeedTheirComponent) {
    world.resources().catalogue().setMesh("docs:a.skeleton", {{"joints", {"hip"}}});
    SkeletonNode s;
    // No animation is needed to reach joints; the skeleton alone is loaded.
    s.SetSkeletonAndAnims("docs:a.skeleton", std::nullopt);
    EXPECT_FALSE(s.GetJoint("tail"));
    EXPECT_TRUE(world.log().contains("unkown joint with name 'tail'", engine::LogLevel::Error));
    TransNode* hip = s.GetJoint("hip");
    ASSERT_TRUE(hip);
    hip->SetLocalPosition(1, 2, 3);
    // Reads the joint's own transform in the engine, to show that the returned node is a view over
    // it and not a detached copy.
    EXPECT_EQ(s.skeleton->joint("hip")->get<engine::TransformComponent>()->localPosition(),
              engine::Vec3(1, 2, 3));
    // Setting a root before any CreateJoint fails and does not create the kinematics component.
    EXPECT_FALSE(s.SetRootJoint("hip"));
    EXPECT_FALSE(s.ik);
    // The first CreateJoint creates the component even though it fails here for want of a joint
    // named "tail". After that "hip" can be added and made the root.
    EXPECT_FALSE(s.CreateJoint("tail", engine::Vec3(0), engine::Vec3(1)));
    ASSERT_TRUE(s.ik);
    EXPECT_TRUE(s.CreateJoint("hip", engine::Vec3(0), engine::Vec3(1)));
    EXPECT_TRUE(s.SetRootJoint("hip"));
}

// Joint views are kept and handed out again, so a pointer taken earlier must survive requests for
// other joints.
TEST_F(MeshNodeTest, AJointAskedForAgainIsTheSameViewAndTheFirstStaysUsable) {
    world.resources().catalogue().setMesh("docs:a.skeleton", {{"joints", {"hip", "hand"}}});
    SkeletonNode s;
    s.SetSkeletonAndAnims("docs:a.skeleton", std::nullopt);
    TransNode* first = s.GetJoint("hip");
    ASSERT_TRUE(first);
    EXPECT_EQ(s.GetJoint("hip"), first);
    ASSERT_TRUE(s.GetJoint("hand"));
    EXPECT_NE(s.GetJoint("hand"), first);
    first->SetLocalPosition(4, 5, 6);
    EXPECT_EQ(s.skeleton->joint("hip")->get<engine::TransformComponent>()->localPosition(),
              engine::Vec3(4, 5, 6));
}

}  // namespace
}  // namespace zarvoroot
