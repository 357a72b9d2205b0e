/*
 * Tests the denoise effect on a render queue: a quad in layer 1 that reads the picture of layer 0
 * and gets pixel offsets as material parameters. The fixture initializes the queue and then the
 * effect, and the tests look at the node, its material slots, the log and the renderer's draws.
 * Two states are followed apart from each other: turnUp, which Switch flips, and whether the quad
 * is shown, which TurnOn and TurnOff change as well.
 */
#include "zarvoroot/common/script/imageeffect/denoise.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/common/quorinutility/RenderQueueFixture.h"

namespace zarvoroot {
namespace {

class denoiseTest : public testing::RenderQueueFixture {
  protected:
    // The queue comes first, because the effect places its quad in one of the queue's layers.
    void start() {
        queue.Initialize(*main);
        effect.Initialize(queue);
    }
    size_t logCount(const std::string& line) {
        const auto& lines = world.log().lines();
        return std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == line; });
    }
    // Recognises the effect's draws by their material and counts them over the whole draw log, so
    // a test that wants one step has to clear the log before it.
    size_t denoiseDraws() {
        const auto& draws = world.renderer().drawLog();
        return std::count_if(draws.begin(), draws.end(),
                             [](const auto& d) { return d.material == denoise::kMaterial; });
    }

    denoise effect;
};

TEST_F(denoiseTest, TheQuadSmoothsLayerZerosPictureInLayerOne) {
    start();
    QuadNode& q = *effect.node;
    EXPECT_EQ(q.render->sequence(), queue.Sequence(1));
    // The 1 in the chain means that layer 1 is on once the effect has started.
    EXPECT_EQ(queue.Chain(), (std::vector<int>{-3, 0, 1, 30, 31}));
    EXPECT_EQ(q.render->texture(engine::predefined_slot::kDiffuseTexture), queue.GetTexture(0));
    EXPECT_EQ(queue.GetLink(1), 0);
    EXPECT_EQ(q.render->materialPath(), denoise::kMaterial);
    EXPECT_TRUE(q.render->hasProperty(engine::render_property::kShow));
    EXPECT_FALSE(q.render->hasProperty(engine::render_property::kCull));
    EXPECT_EQ(effect.turnUp, 1);
    auto& materials = world.resources().materials();
    for (const char* slot : {denoise::kWidthOffset, denoise::kHeightOffset, denoise::kOffsets}) {
        ASSERT_NE(materials.slot(slot), nullptr) << slot;
        EXPECT_EQ(materials.slot(slot)->kind, engine::SlotKind::Uniform);
        EXPECT_EQ(materials.published(slot), materials.slot(slot)->id);
    }
}

TEST_F(denoiseTest, OffsetsAreOnePixelStepsRowsFromTopToBottom) {
    // Set before start, as the offsets are worked out from the window size during initialization:
    // one pixel is 1/720 in width and 1/1280 in height.
    world.setWindowSize({720, 1280});
    start();
    const float w = 1.0f / 720, h = 1.0f / 1280;
    EXPECT_FLOAT_EQ(effect.wOffset, w);
    EXPECT_FLOAT_EQ(effect.hOffset, h);
    // Entries go row by row, y from h to -h and x from -w to w, so the fifth is the pixel itself.
    // The order is part of what the material receives.
    const engine::Vec2Array expected = {{-w, h}, {0, h},   {w, h},  {-w, 0}, {0, 0},
                                        {w, 0},  {-w, -h}, {0, -h}, {w, -h}};
    EXPECT_EQ(effect.offsets, expected);
    const engine::RenderComponent& r = *effect.node->render;
    EXPECT_EQ(std::get<float>(*r.parameter(denoise::kWidthOffset)), w);
    EXPECT_EQ(std::get<float>(*r.parameter(denoise::kHeightOffset)), h);
    ASSERT_NE(r.arrayParameter(denoise::kOffsets), nullptr);
    EXPECT_EQ(*r.arrayParameter(denoise::kOffsets), expected);
}

TEST_F(denoiseTest, TwoSwitchesLeaveTheQuadShownAndLogOneLineOfEach) {
    start();
    effect.Switch();
    EXPECT_EQ(effect.turnUp, 0);
    EXPECT_FALSE(effect.node->isshow);
    effect.Switch();
    EXPECT_EQ(effect.turnUp, 1);
    EXPECT_TRUE(effect.node->render->hasProperty(engine::render_property::kShow));
    EXPECT_EQ(logCount("turn off the denoise node: "), 1u);
    EXPECT_EQ(logCount("turn on the denoise node: "), 1u);
}

TEST_F(denoiseTest, TurningOnAndOffKeepsTheStateThatSwitchFlips) {
    start();
    // TurnOff hides the quad but leaves turnUp at 1, so the Switch after it goes from 1 to 0.
    // TurnOn then shows the quad while turnUp stays 0. The two can disagree, so turnUp must not be
    // read as visibility.
    effect.TurnOff();
    EXPECT_EQ(effect.turnUp, 1);
    EXPECT_FALSE(effect.node->isshow);
    effect.Switch();
    EXPECT_EQ(effect.turnUp, 0);
    effect.TurnOn();
    EXPECT_TRUE(effect.node->isshow);
    EXPECT_EQ(effect.turnUp, 0);
}

TEST_F(denoiseTest, AfterTheQueueIsClearedTheQuadIsNotDrawn) {
    start();
    world.step(0.1);
    EXPECT_EQ(denoiseDraws(), 1u);
    for (const auto& d : world.renderer().drawLog()) {
        if (d.material == denoise::kMaterial) {
            EXPECT_TRUE(d.values.count(denoise::kOffsets));
        }
    }
    queue.Clear();
    // The draw log still holds the first step's draw, so it is emptied here and the count below
    // covers the second step alone.
    world.renderer().clearDrawLog();
    world.step(0.1);
    EXPECT_EQ(denoiseDraws(), 0u);
    // Clearing the queue stops the drawing without touching the effect's own state.
    EXPECT_EQ(effect.turnUp, 1);
}

}  // namespace
}  // namespace zarvoroot
