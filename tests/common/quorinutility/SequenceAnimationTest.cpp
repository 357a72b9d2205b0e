/*
 * Exercises a frame sequence shown on a quad: Play chooses the sequence, Update puts the frames
 * that have arrived into the texture slots, and fades, turns and sequence numbers act on the same
 * object. Frames arrive later than the call that asks for them, so the tests keep the order Play,
 * settle, Update. Before that order is complete, the slots hold the shared empty image.
 */
#include "zarvoroot/common/script/quorinutility/SequenceAnimation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/render/MaterialSystem.h"
#include "tests/common/asynctexture/SequenceFrameTest.h"
#include "zarvoroot/common/script/quorinutility/emptyimage.h"
#include "zarvoroot/common/script/quorinutility/renderqueue.h"

namespace zarvoroot {
namespace {

class SequenceAnimationTest : public testing::SequenceFrameTest {
  protected:
    engine::Texture* diffuse() const {
        return anim.render->texture(engine::predefined_slot::kDiffuseTexture);
    }
    engine::Texture* opacity() const { return anim.render->texture(SequenceAnimation::kOpacitySlot); }

    SequenceAnimation anim{"comm:documents/material/imageblit.material"};
};

TEST_F(SequenceAnimationTest, TheEmptyImageShowsUntilAFrameArrives) {
    engine::Texture* empty = emptyimage::GetImage();
    EXPECT_EQ(empty->width(), 4);
    EXPECT_EQ(empty->height(), 1);
    EXPECT_EQ(empty->source()->pixels, std::vector<uint8_t>(16, 0));
    EXPECT_EQ(diffuse(), empty);
    EXPECT_EQ(opacity(), empty);
    EXPECT_FALSE(anim.render->hasProperty(engine::render_property::kCull));
    EXPECT_EQ(anim.GetCurrentTexture().first, nullptr);
    EXPECT_EQ(anim.GetCurrentTexture().second, nullptr);

    EXPECT_TRUE(anim.Play("docs:colour", "frame%04d.png", std::nullopt, 30, true, 1));
    auto [playing, frame] = anim.Update(0);
    EXPECT_FALSE(playing);
    EXPECT_EQ(frame, 1);
    // Play alone has loaded nothing, so the current pair is the empty image twice; before Play it
    // was two null pointers.
    EXPECT_EQ(anim.GetCurrentTexture(), std::make_pair(empty, empty));
    settle();
    anim.Update(0);
    EXPECT_EQ(diffuse()->path(), "docs:colour//frame0001.png");
    EXPECT_EQ(opacity(), empty);  // no alpha: the slot keeps what it held
}

TEST_F(SequenceAnimationTest, AlphaFramesGoToTheOpacitySlot) {
    anim.Play("docs:colour", "frame%04d.png", std::string("alpha%04d.png"), 30, false, 1);
    settle();
    anim.Update(0);
    EXPECT_EQ(opacity()->path(), "docs:colour//alpha0001.png");
    // A sequence without files is still accepted by Play. After the next Update the diffuse slot
    // shows the empty image again, not the last frame of docs:colour.
    EXPECT_TRUE(anim.Play("docs:empty", "frame%04d.png", std::nullopt, 30, false, 1));
    anim.Update(0);
    EXPECT_EQ(diffuse(), emptyimage::GetImage());
}

TEST_F(SequenceAnimationTest, FadesMoveLinearlyToTheirTargets) {
    anim.Play("docs:colour", "frame%04d.png", std::nullopt, 30, true, 1);
    anim.UpdateFps(1);  // no fade yet
    EXPECT_EQ(anim.fadedfps, 30);
    anim.FadeFps(2, 10);
    // Two steps of 0.5 are half of the 2 second fade: 30 + (10 - 30) * 0.5 = 20. The later step of
    // 5 overshoots the end and is held at the target, 10.
    anim.UpdateFps(0.5);
    anim.UpdateFps(0.5);
    EXPECT_DOUBLE_EQ(anim.fadedfps, 20);
    anim.UpdateFps(5);
    EXPECT_DOUBLE_EQ(anim.fadedfps, 10);
    anim.FadeAlpha(1, 0);
    anim.UpdateAlpha(0.25);
    EXPECT_DOUBLE_EQ(anim.fadedalpha, 0.75);
}

TEST_F(SequenceAnimationTest, TurnsAddUpAndTheLoopFlagOfPlayDecides) {
    anim.RotateAnimation(static_cast<float>(M_PI / 2));
    anim.RotateAnimation(static_cast<float>(M_PI / 2));
    const engine::Quat q = anim.trans->localRotation();
    // Two quarter turns make a half turn about z, with w near 0 and z near 1 or -1. Both signs
    // mean the same rotation, hence fabs.
    EXPECT_NEAR(std::fabs(q.z), 1.0f, 1e-6);
    EXPECT_NEAR(q.w, 0.0f, 1e-6);
    anim.SetLoop(false);
    anim.Play("docs:colour", "frame%04d.png", std::nullopt, 30, true, 1);
    // The loop argument of Play replaces the false that SetLoop stored just before.
    EXPECT_TRUE(anim.imagereader->isLoop);
    anim.SetSequence(7);
    EXPECT_EQ(anim.render->sequence(), 7);
    anim.SetShow(false);
    EXPECT_FALSE(anim.render->hasProperty(engine::render_property::kShow));
}

TEST_F(SequenceAnimationTest, TheRenderQueuePlacesTheQuadInALayer) {
    CameraNode main;
    main.SetSequence(100);
    renderqueue queue;
    queue.Initialize(main);
    queue.Prev(anim);
    EXPECT_EQ(anim.render->sequence(), queue.Sequence(queue.CAMERA_LAYER_FIRST));
    queue.Queue(2, anim);
    EXPECT_EQ(anim.render->sequence(), queue.Sequence(2));
}

}  // namespace
}  // namespace zarvoroot
