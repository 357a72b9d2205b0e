/*
 * Checks the statuses and frame numbers of a skeleton component played from a skeleton file and a
 * keyframe file. Files are pushed first, createResource follows, and update then advances the
 * frame within the chosen interval; without a created resource it reports an error, and without an
 * animation it reports that it is stopped.
 */
#include "platform/engine/scene/Skeleton.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace engine {
namespace {

SkeletonComponent* animated(World& world) {
    auto* s = world.createComponent<SkeletonComponent>();
    s->pushFile({"docs:a.skeleton", 0, SkeletonFileRole::Skeleton});
    s->pushFile({"docs:a.anim", 0, SkeletonFileRole::Keyframes});
    EXPECT_TRUE(s->createResource());
    s->setAnimationInterval(0, 29);
    return s;
}

TEST(SkeletonTest, UpdatesReportErrorBeforeCreationAndStoppedWithoutAnimation) {
    World world;
    // This component has no files and was not made by a world, so creation fails.
    SkeletonComponent empty;
    EXPECT_FALSE(empty.createResource());
    EXPECT_EQ(empty.update(0.1), AnimationStatus::Error);
    auto* still = world.createComponent<SkeletonComponent>();
    still->pushFile({"docs:a.skeleton", 0, SkeletonFileRole::Skeleton});
    ASSERT_TRUE(still->createResource());
    EXPECT_EQ(still->update(0.1), AnimationStatus::Stopped);
    world.resources().catalogue().setFailing("docs:bad.anim");
    auto* bad = world.createComponent<SkeletonComponent>();
    bad->pushFile({"docs:bad.anim", 0, SkeletonFileRole::Keyframes});
    EXPECT_FALSE(bad->createResource());
}

TEST(SkeletonTest, AnAnimationPlaysItsIntervalAndIsDoneOnceWithoutLooping) {
    World world;
    SkeletonComponent* s = animated(world);
    EXPECT_EQ(s->update(0.5), AnimationStatus::Playing);
    // Half a second reaches frame 15, a rate of 30 frames a second, so the interval from 0 to 29
    // lasts about one second.
    EXPECT_DOUBLE_EQ(s->frame(), 15);
    EXPECT_EQ(s->update(0.6), AnimationStatus::Playing);  // looped back into the interval
    EXPECT_LT(s->frame(), 30);
    s->setLoop(false);
    s->reset(std::nullopt);
    // Two seconds run well past the interval; with looping off this gives Done once and Stopped
    // after it.
    EXPECT_EQ(s->update(2.0), AnimationStatus::Done);
    EXPECT_EQ(s->update(0.1), AnimationStatus::Stopped);
    s->reset(10);
    EXPECT_DOUBLE_EQ(s->frame(), 10);
    // The component had stopped, so play is called before the next update is expected to report
    // Playing.
    s->play();
    EXPECT_EQ(s->update(0.1), AnimationStatus::Playing);
}

}  // namespace
}  // namespace engine
