/*
 * Drives a bone animation component by hand with update and checks the status that each step
 * returns. The fixture lists a skeleton in the world's catalogue and gives the node its atlas and
 * skeleton paths; a test then calls createResource, queues animations and advances time. Playing,
 * Done and Stopped follow one another as queued animations run out, with lengths taken from the
 * catalogue, which the tests also change or leave without an entry.
 */
#include "platform/engine/scene/BoneAnimation.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace engine {
namespace {

class BoneAnimationTest : public ::testing::Test {
  protected:
    BoneAnimationTest() {
        SkeletonAsset s;
        s.animations = {{"idle", 0.5}, {"boom", 1.0}};
        s.skins = {"red"};
        s.bones = {"root"};
        world.resources().catalogue().setSkeleton("docs:candy.json", s);
        node.animation->pushAtlas("docs:candy.atlas");
        node.animation->pushSkeleton("docs:candy.json");
    }
    // The order of these members matters: the node is made from the world and the reference is
    // taken from the node, and all three exist before the constructor's body uses them.
    World world;
    BoneAnimationNode node = createBoneAnimationNode(world);
    BoneAnimationComponent& a = *node.animation;
};

TEST_F(BoneAnimationTest, TheNodeCarriesARenderAndABoneAnimationComponent) {
    EXPECT_EQ(node.entity->get<RenderComponent>(), node.render);
    EXPECT_EQ(node.entity->get<BoneAnimationComponent>(), node.animation);
}

TEST_F(BoneAnimationTest, DoneComesOnceFromTheUpdateThatFinishesThenStopped) {
    ASSERT_TRUE(a.createResource());
    // The last argument adds to the listed length: 0.5 + 0.25 gives 0.75 seconds, so update(0.5)
    // still plays and the next 0.25 ends it.
    a.pushAnimation("idle", false, 0.25);
    EXPECT_EQ(a.update(0.5), AnimationStatus::Playing);
    EXPECT_EQ(a.playing(), "idle");
    EXPECT_EQ(a.update(0.25), AnimationStatus::Done);
    EXPECT_EQ(a.update(0.1), AnimationStatus::Stopped);
    EXPECT_EQ(a.update(0.1), AnimationStatus::Stopped);
    EXPECT_EQ(a.playing(), "");
}

TEST_F(BoneAnimationTest, LoopingAnimationsNeverEndUnlessMadeTo) {
    a.createResource();
    a.pushAnimation("idle", true, 0);
    // A hundred steps of 0.1 make 10 seconds, twenty times the length of idle.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.update(0.1), AnimationStatus::Playing);
    a.finishCurrent();
    // After finishCurrent even an update of no time reports the end.
    EXPECT_EQ(a.update(0), AnimationStatus::Done);
}

TEST_F(BoneAnimationTest, ErrorsBeforeCreationAndAnUnknownAnimationEndsAtOnce) {
    a.pushAnimation("idle", false, 0);
    EXPECT_EQ(a.update(0.1), AnimationStatus::Error);
    // The idle queued before creation is dropped, so that dance is the first to play.
    a.clearAnimation();
    a.createResource();
    a.pushAnimation("dance", false, 0);
    EXPECT_TRUE(world.log().contains("has no animation dance", LogLevel::Error));
    // It plays as an animation of no length: whoever waits for its end is told at the first update.
    EXPECT_EQ(a.update(0.1), AnimationStatus::Done);
    EXPECT_EQ(a.update(0.1), AnimationStatus::Stopped);
    EXPECT_EQ(a.lastEnded(), "");
    // With no listed length, the extra 0.2 seconds is the whole duration: one step of 0.1 plays
    // and the second ends it.
    a.pushAnimation("dance", false, 0.2);
    EXPECT_EQ(a.update(0.1), AnimationStatus::Playing);
    EXPECT_EQ(a.update(0.1), AnimationStatus::Done);
    // A looping one never ends unless made to.
    a.pushAnimation("dance", true, 0);
    // The second animation waits behind the looping one. Once that is made to finish, the same
    // update reports its end and already makes idle the playing one.
    a.pushAnimation("idle", false, 0);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(a.update(0.1), AnimationStatus::Playing);
    a.finishCurrent();
    EXPECT_EQ(a.update(0), AnimationStatus::Done);
    EXPECT_EQ(a.playing(), "idle");
}

TEST_F(BoneAnimationTest, SkinsAndBonesComeFromTheSkeleton) {
    a.createResource();
    EXPECT_TRUE(a.setSkin("red"));
    EXPECT_FALSE(a.setSkin("blue"));
    // The refused skin leaves the earlier one in place.
    EXPECT_EQ(a.skin(), "red");
    ASSERT_NE(a.findBone("root"), nullptr);
    EXPECT_EQ(a.findBone("tail"), nullptr);
}

TEST_F(BoneAnimationTest, AnUnlistedSkeletonPlaysEveryAnimationForTheDefaultLength) {
    BoneAnimationNode other = createBoneAnimationNode(world);
    other.animation->pushAtlas("docs:x.atlas");
    other.animation->pushSkeleton("docs:x.json");
    ASSERT_TRUE(other.animation->createResource());
    other.animation->pushAnimation("anything", false, 0);
    EXPECT_EQ(other.animation->update(AssetCatalogue::kDefaultAnimationLength / 2), AnimationStatus::Playing);
    EXPECT_EQ(other.animation->update(AssetCatalogue::kDefaultAnimationLength / 2), AnimationStatus::Done);
    // An unlisted skeleton does not stop createResource; its path is recorded as missing. An atlas
    // set as failing does make it fail, even on a component created before.
    EXPECT_EQ(world.resources().catalogue().missing(), std::vector<std::string>{"docs:x.json"});
    world.resources().catalogue().setFailing("docs:x.atlas");
    EXPECT_FALSE(other.animation->createResource());
}

// Each queued animation plays for the length its skeleton lists when it runs: queued behind another, made
// before the resource, or changed in the catalogue while it plays.
TEST_F(BoneAnimationTest, AnAnimationPlaysForTheLengthListedWhileItRuns) {
    a.pushAnimation("idle", false, 0);
    ASSERT_TRUE(a.createResource());
    a.pushAnimation("boom", false, 0);
    a.pushAnimation("idle", false, 0);
    // The queue runs idle for 0.25 + 0.25, boom for 0.75 + 0.25, and then the first 0.25 of the
    // second idle.
    EXPECT_EQ(a.update(0.25), AnimationStatus::Playing);
    EXPECT_EQ(a.update(0.25), AnimationStatus::Done);
    EXPECT_EQ(a.update(0.75), AnimationStatus::Playing);
    EXPECT_EQ(a.update(0.25), AnimationStatus::Done);
    EXPECT_EQ(a.update(0.25), AnimationStatus::Playing);
    SkeletonAsset longer;
    longer.animations = {{"idle", 2.0}, {"boom", 1.0}};
    // The new length counts for the idle already under way: 0.25 + 1.0 is short of 2.0, and 0.75
    // more reaches it.
    world.resources().catalogue().setSkeleton("docs:candy.json", longer);
    EXPECT_EQ(a.update(1.0), AnimationStatus::Playing);
    EXPECT_EQ(a.update(0.75), AnimationStatus::Done);
    a.pushAnimation("idle", false, 0);
    a.clearAnimation();
    // The cleared idle leaves no time behind: boom takes its full 1.0 second.
    a.pushAnimation("boom", false, 0);
    EXPECT_EQ(a.update(0.75), AnimationStatus::Playing);
    EXPECT_EQ(a.update(0.25), AnimationStatus::Done);
}

}  // namespace
}  // namespace engine
