/*
 * Exercises skeleton animation widgets: starting, advancing, hiding and finishing an animation,
 * plus scale, rotation and depth. Starting an animation also shows the widget, and showing applies
 * a global scale that is still pending. Time moves through `updateAnimation`, whose status tells
 * whether the animation is playing, has just finished or had already stopped. The owner hears of a
 * finish from that same call, provided the widget is visible.
 */
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

#include <gtest/gtest.h>

#include <numbers>

#include "tests/common/base/render/WidgetFixture.h"

namespace zarvoroot {
namespace {

namespace prop = engine::render_property;

// Keeps finished names in order, so a test can check both which animation ended and how often the
// owner was told.
struct RecordingOwner : AnimationOwner {
    void animationFinish(const std::string& name) override { finished.push_back(name); }
    std::vector<std::string> finished;
};

class BaseSpineNodeTest : public testing::WidgetTest {
  protected:
    BaseSpineNodeTest() {
        engine::SkeletonAsset s;
        // The tests' time steps are chosen against these lengths: two steps of 0.25 end "idle"
        // exactly.
        s.animations = {{"idle", 0.5}, {"boom", 1.0}};
        s.size = {72, 72};
        world.resources().catalogue().setSkeleton("docs:candy.skel", s);
    }
    void load(BaseSpineNode& n) {
        // A failed ASSERT leaves just this helper, not the calling test, and it needs a function
        // that returns void.
        ASSERT_TRUE(n.CreateResource("docs:candy.atlas", "docs:candy.skel",
                                     "comm:documents/material/spine_noraml.material"));
    }
};

TEST_F(BaseSpineNodeTest, TheBareNodeCarriesItsOwnEngineNodeAndShowsWithoutTouchingIt) {
    SpineNode bare;
    EXPECT_EQ(bare.node->get<engine::BoneAnimationComponent>(), bare.spine);
    EXPECT_EQ(bare.node->get<engine::RenderComponent>(), bare.render);
    EXPECT_EQ(bare.node->get<engine::TransformComponent>(), bare.trans);
    // The node starts out shown, so this writes no property. Of the two hides below, the first
    // writes and the second finds nothing to change.
    bare.SetShow(true);
    EXPECT_EQ(bare.render->propertyWrites(), 0);
    bare.SetShow(false);
    bare.SetShow(false);
    EXPECT_EQ(bare.render->propertyWrites(), 1);
    engine::World::current().resources().catalogue().setFailing("docs:bad.atlas");
    EXPECT_FALSE(bare.CreateResource("docs:bad.atlas", "docs:candy.skel", "comm:m.material"));
}

TEST_F(BaseSpineNodeTest, ConstructionScalesByTheGlobalScaleAndTurnsBatchingOnAndCullingOff) {
    window(1080);
    BaseSpineNode n;
    EXPECT_EQ(n.GetLocalScale(), engine::Vec3(1.5f));
    EXPECT_TRUE(n.render->dynamicBatching());
    EXPECT_FALSE(n.render->hasProperty(prop::kCull));
    EXPECT_TRUE(n.isshow);
}

TEST_F(BaseSpineNodeTest, AWidgetBuiltBeforeTheWindowIsScaledOnItsFirstShowAfter) {
    BaseSpineNode n;
    load(n);
    n.setScale(2, 0.5);
    EXPECT_EQ(n.GetLocalScale(), engine::Vec3(2, 0.5f, 1));
    window(1080);
    // Starting shows the widget, which applies the pending factor: (2, 0.5, 1) times 1.5 is (3,
    // 0.75, 1.5).
    n.startAnimation("idle", true);
    EXPECT_EQ(n.GetLocalScale(), engine::Vec3(3, 0.75f, 1.5f));
    EXPECT_TRUE(n._scale_updated);
    // With the window known, `setScale` includes the global scale itself, unlike the image
    // widget's `SetLocalScale`. The show after it must not multiply a second time.
    n.setScale(1, 1);
    n.SetShow(true);
    EXPECT_EQ(n.GetLocalScale(), engine::Vec3(1.5f));
}

TEST_F(BaseSpineNodeTest, StartingRestartsFromTheBindPoseAndShows) {
    BaseSpineNode n;
    load(n);
    n.hide();
    n.startAnimation("idle", true, 0.25);
    EXPECT_TRUE(n.isshow);
    EXPECT_EQ(n.spine->bindPoses(), 1);
    // Moves time on, so the zero `elapsed` below proves that the second start resets it.
    n.updateAnimation(0.3);
    n.startAnimation("boom", false);
    EXPECT_EQ(n.spine->bindPoses(), 2);
    // A new start replaces the queue rather than adding to it: "idle" is gone.
    ASSERT_EQ(n.spine->queue().size(), 1u);
    EXPECT_EQ(n.spine->queue().front().name, "boom");
    EXPECT_EQ(n.spine->elapsed(), 0);
    EXPECT_EQ(n.nowAnimationName, "boom");
    EXPECT_EQ(engine::playingAnimation(n.node), "boom");
}

TEST_F(BaseSpineNodeTest, AnEmptyNameChangesNothing) {
    BaseSpineNode n;
    load(n);
    n.startAnimation("idle", true);
    n.hide();
    // An empty name returns without showing the widget, keeps "idle" as the current name and
    // queues nothing.
    n.startAnimation("", true, 0);
    EXPECT_FALSE(n.isshow);
    EXPECT_EQ(n.nowAnimationName, "idle");
    EXPECT_TRUE(n.spine->queue().empty());
}

TEST_F(BaseSpineNodeTest, TheOwnerIsToldOncePerFinishedAnimationAndNeverWhileHidden) {
    BaseSpineNode n;
    load(n);
    RecordingOwner owner;
    n.setAnimationCallBack(&owner);
    n.startAnimation("idle", false);
    EXPECT_EQ(n.updateAnimation(0.25), engine::AnimationStatus::Playing);
    // 0.25 + 0.25 reaches the length of 0.5, so this call reports Done and tells the owner. The
    // next reports Stopped and stays silent.
    EXPECT_EQ(n.updateAnimation(0.25), engine::AnimationStatus::Done);
    EXPECT_EQ(n.updateAnimation(0.25), engine::AnimationStatus::Stopped);
    EXPECT_EQ(owner.finished, std::vector<std::string>{"idle"});
    n.startAnimation("boom", false);
    n.hide();
    // The status is still Done while hidden, but the owner isn't told, so its count stays at 1.
    EXPECT_EQ(n.updateAnimation(5), engine::AnimationStatus::Done);
    EXPECT_EQ(owner.finished.size(), 1u);
    // With no owner set, a finishing animation must still report Done without calling anyone.
    n.setAnimationCallBack(nullptr);
    n.startAnimation("idle", false);
    EXPECT_EQ(n.updateAnimation(1), engine::AnimationStatus::Done);
    EXPECT_EQ(owner.finished.size(), 1u);
}

TEST_F(BaseSpineNodeTest, RotationsReplaceEachOther) {
    BaseSpineNode n;
    n.setYRotation();
    EXPECT_NEAR(glm::angle(n.GetLocalRotation()), std::numbers::pi, 1e-5);
    EXPECT_NEAR(glm::axis(n.GetLocalRotation()).y, 1, 1e-5);
    // Were rotations combined, the half turn about y would survive a z turn of 0. An angle of 0
    // shows that it was replaced.
    n.setZRotation(0);
    EXPECT_NEAR(glm::angle(n.GetLocalRotation()), 0, 1e-5);
    n.setXRotation(1);
    EXPECT_NEAR(glm::axis(n.GetLocalRotation()).x, 1, 1e-5);
}

TEST_F(BaseSpineNodeTest, PositionLayerAndSceneView) {
    window(720);
    BaseSpineNode n;
    load(n);
    n.SetLocalPosition({30, -40, 9});
    n.SetLayer(501);
    n.startAnimation("idle", true);
    EXPECT_EQ(n.GetLocalPosition(), engine::Vec3(30, -40, 0));
    EXPECT_EQ(n.GetBindBox().min.z, -5010000);
    // Depth starts at -10000 * 501 = -5010000, and the fix subtracts twice the y: -2 * -40 = +80.
    // The x of 30 plays no part.
    n.SetLayerFix({30, -40, 0});
    EXPECT_EQ(n.GetBindBox().min.z, -5010000 + 80);
    auto shown = engine::shownWidgets(world);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "animation");
    EXPECT_EQ(shown[0].animation, "idle");
    EXPECT_EQ(shown[0].size, engine::Vec2(72, 72));
    EXPECT_EQ(shown[0].position, engine::Vec2(30, -40));
    n.SetCull(true);
    EXPECT_TRUE(n.render->hasProperty(prop::kCull));
}

}  // namespace
}  // namespace zarvoroot
