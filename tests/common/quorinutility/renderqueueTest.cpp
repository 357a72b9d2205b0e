/*
 * Tests a stack of layers numbered -3 to 31, where 31 is the main camera and each lower layer has
 * its own camera and target. Active layers form a chain: the copy quad of each one shows the
 * texture of the chain layer before it, so a picture travels up to the main target. Placing a node
 * in a layer gives it that layer's sequence and switches the layer on, which links the chain anew.
 * Objects can also wait in a list until UpdateObjQueue spreads them over layers by render order.
 * Layers -3, 0 and 31 stay on throughout.
 */
#include "zarvoroot/common/script/quorinutility/renderqueue.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/common/quorinutility/RenderQueueFixture.h"
#include "zarvoroot/common/script/quorinutility/SequenceAnimation.h"
#include "zarvoroot/common/script/quorinutility/defiend.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/VideoQuad.h"

namespace zarvoroot {
namespace {

using Layers = std::vector<int>;

class renderqueueTest : public testing::RenderQueueFixture {
  protected:
    // Each test starts with the queue bound to the main camera and only the three fixed layers on.
    // The pixel tests use the base fixture and call Initialize themselves.
    renderqueueTest() { queue.Initialize(*main); }
};

TEST_F(renderqueueTest, AfterInitializeOnlyTheFirstZeroAndMainLayersAreChained) {
    EXPECT_EQ(queue.Chain(), (Layers{-3, 0, 31}));
    EXPECT_EQ(activeLayers(), (Layers{-3, 0, 31}));
    EXPECT_TRUE(logged("renderqueue:Initialize reso=4x2"));
    EXPECT_TRUE(logged("Links:  -3 0 31"));
    EXPECT_TRUE(logged("Seqs:  66 69 100"));
    // Layer 0 copies layer -3, and 31 copies 0. Layer 1 is not linked yet, so its quad has no
    // texture.
    EXPECT_EQ(copiedBy(0), queue.GetTexture(-3));
    EXPECT_EQ(copiedBy(31), queue.GetTexture(0));
    EXPECT_EQ(copiedBy(1), nullptr);
    EXPECT_EQ(queue.GetMaxFaceOrder(), -2000);
    queue.SetMaxFaceOrder(3.5);
    EXPECT_EQ(queue.GetMaxFaceOrder(), 3.5);
}

TEST_F(renderqueueTest, LayersTakeTheMainSequenceMinus31PlusTheirNumber) {
    // With the main sequence at 100, layer -3 gets 100 - 31 - 3 = 66 and layer 30 gets 99, so
    // higher layers have higher numbers and the main camera has the highest.
    EXPECT_EQ(queue.Sequence(-3), kMainSequence - 34);
    EXPECT_EQ(queue.Sequence(0), kMainSequence - 31);
    EXPECT_EQ(queue.Sequence(30), kMainSequence - 1);
    EXPECT_EQ(queue.Sequence(31), kMainSequence);
    EXPECT_EQ(&queue.GetCamera(31), main.get());
    EXPECT_EQ(queue.GetCamera(-3).GetSequence(), kMainSequence - 34);
    EXPECT_EQ(queue.CopyQuad(5).render->sequence(), kMainSequence - 26);
    EXPECT_FALSE(queue.CopyQuad(5).render->hasProperty(engine::render_property::kCull));
    EXPECT_EQ(queue.CopyQuad(5).render->materialPath(), defiend().blit_material_path);
}

TEST_F(renderqueueTest, QueueCamerasSeeWhatTheMainCameraSeesAndAlternateTheirSwapMarks) {
    for (int layer = -3; layer <= 30; ++layer) {
        SCOPED_TRACE(layer);
        CameraNode& cam = queue.GetCamera(layer);
        EXPECT_EQ(cam.GetNode()->projection(), engine::Projection::RealCamera);
        EXPECT_FLOAT_EQ(cam.GetNear(), 0.01f);
        EXPECT_FLOAT_EQ(cam.GetFar(), 10.0f);
        EXPECT_EQ(cam.GetPosition(), engine::Vec3(0, 0, 1));
        engine::CameraTarget* target = targetOf(layer);
        ASSERT_NE(target, nullptr);
        // Marks alternate by distance from layer -3: -3 has A, -2 has B, 0 has B and 1 has A. Two
        // layers an even distance apart therefore share a mark, which is why the chain avoids even
        // steps.
        EXPECT_EQ(target->mark(),
                  (layer - queue.CAMERA_LAYER_FIRST) % 2 == 0 ? engine::SwapMark::A : engine::SwapMark::B);
        EXPECT_EQ(target->description().clearColor, engine::Vec4(0.5f, 0.5f, 0.5f, 1));
        EXPECT_EQ(target->description().viewport, engine::Vec4(0, 0, 4, 2));
        EXPECT_TRUE(target->description().depthStencil);
        EXPECT_EQ(target->colorTexture(), queue.GetTexture(layer));
        EXPECT_EQ(target->colorTexture()->width(), 4);
    }
}

TEST_F(renderqueueTest, AnEvenStepToTheNextLayerSwitchesOnTheLayerJustBefore) {
    QuadNode a, b;
    // From 1 to 31 is a step of 30, which is even, so layer 30 is switched on as well. That leaves
    // the odd steps 1 to 30 and 30 to 31.
    queue.Queue(1, a);
    EXPECT_EQ(a.render->sequence(), queue.Sequence(1));
    EXPECT_EQ(queue.Chain(), (Layers{-3, 0, 1, 30, 31}));
    EXPECT_EQ(activeLayers(), (Layers{-3, 0, 1, 30, 31}));
    EXPECT_TRUE(logged("Links:  -3 0 1 30 31"));
    EXPECT_EQ(copiedBy(30), queue.GetTexture(1));
    EXPECT_EQ(copiedBy(31), queue.GetTexture(30));

    queue.Queue(2, b);
    // From 2 to 31 is a step of 29, already odd, so layer 30 is no longer needed and leaves the
    // chain.
    EXPECT_EQ(queue.Chain(), (Layers{-3, 0, 1, 2, 31}));
    EXPECT_EQ(activeLayers(), (Layers{-3, 0, 1, 2, 31}));
    EXPECT_EQ(copiedBy(31), queue.GetTexture(2));
    EXPECT_EQ(queue.GetLink(31), 2);
    // A layer that left the chain keeps its last link.
    EXPECT_EQ(queue.GetLink(30), 1);
    EXPECT_EQ(copiedBy(30), queue.GetTexture(1));
}

TEST_F(renderqueueTest, LinksNameThePreviousChainLayerAndNeverLinkedLayersHaveNone) {
    QuadNode a;
    queue.Queue(1, a);
    EXPECT_EQ(queue.GetLink(0), -3);
    EXPECT_EQ(queue.GetLink(1), 0);
    EXPECT_EQ(queue.GetLink(30), 1);
    EXPECT_EQ(queue.GetLink(31), 30);
    EXPECT_EQ(queue.GetLink(5), renderqueue::kNoLink);
    EXPECT_EQ(queue.GetLink(-2), -4);
}

TEST_F(renderqueueTest, LayersOutOfRangeThrowAndChangeNothing) {
    QuadNode node;
    // The value 7 lies outside the queue's own sequences, 66 to 100, so a refused call that had
    // touched the node would show at the end.
    node.SetSequence(7);
    // The accepted range depends on the call. Queue, Activate, Deactivate and GetCamera take -3 to
    // 31; GetTexture stops at 30, below the main camera; GetLink starts at -2, because the first
    // layer has none before it.
    const std::vector<std::function<void()>> calls = {
        [&] { queue.Queue(32, node); }, [&] { queue.Queue(-4, node); }, [&] { queue.Activate(32); },
        [&] { queue.Activate(-4); },    [&] { queue.Deactivate(32); },  [&] { queue.Deactivate(-4); },
        [&] { queue.GetTexture(31); },  [&] { queue.GetTexture(-4); },  [&] { queue.GetLink(-3); },
        [&] { queue.GetLink(32); },     [&] { queue.GetCamera(32); },   [&] { queue.GetCamera(-4); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            calls[i]();
            // Reached only if the call did not throw. It records the failure and lets the loop go
            // on to the remaining calls.
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "out of range");
        }
    }
    EXPECT_EQ(node.render->sequence(), 7);
    EXPECT_EQ(queue.Chain(), (Layers{-3, 0, 31}));
    EXPECT_EQ(queue.GetTexture(-3), targetOf(-3)->colorTexture());
    EXPECT_NE(queue.GetTexture(30), nullptr);
}

TEST_F(renderqueueTest, TheMainCameraLayerTakesNodesAndTheFixedLayersStayOn) {
    QuadNode node;
    queue.Queue(31, node);
    EXPECT_EQ(node.render->sequence(), kMainSequence);
    // Switching a fixed layer off is accepted without an error but changes nothing.
    for (int layer : {-3, 0, 31}) queue.Deactivate(layer);
    EXPECT_EQ(queue.Chain(), (Layers{-3, 0, 31}));
    queue.After(node);
    EXPECT_EQ(node.render->sequence(), kMainSequence);
}

TEST_F(renderqueueTest, ClearSwitchesTheGivenLayersOff) {
    QuadNode a, b;
    queue.Queue(1, a);
    // Layers 1 and 3 are 2 apart and 3 and 31 are 28 apart. Both steps are even, so 2 and 30 join
    // the chain too.
    queue.Queue(3, b);
    EXPECT_EQ(queue.Chain(), (Layers{-3, 0, 1, 2, 3, 30, 31}));
    queue.Clear(1, 1);
    EXPECT_TRUE(logged("renderqueue:Clear 1 1"));
    // Only layer 1 was named, yet 2 goes as well: from 0 to 3 is an odd step and needs no helper.
    // From 3 to 31 is still even, so 30 stays.
    EXPECT_EQ(queue.Chain(), (Layers{-3, 0, 3, 30, 31}));
    EXPECT_EQ(activeLayers(), (Layers{-3, 0, 3, 30, 31}));
    // Without arguments everything but the fixed layers is switched off.
    queue.Clear();
    EXPECT_TRUE(logged("renderqueue:Clear nil nil"));
    EXPECT_EQ(queue.Chain(), (Layers{-3, 0, 31}));
    EXPECT_EQ(activeLayers(), (Layers{-3, 0, 31}));
    // A node keeps its layer's sequence and is drawn again once the layer is back on.
    EXPECT_EQ(b.render->sequence(), queue.Sequence(3));
}

// A bare queue object with a chosen render order that remembers the sequence it is given, so the
// sorting can be tested without quads.
struct Ordered : QueueObject {
    explicit Ordered(double order) : order(order) {}
    double GetRenderOrder() const override { return order; }
    void SetSequence(int s) override { sequence = s; }
    double order;
    int sequence = 0;
};

TEST_F(renderqueueTest, WaitingObjectsSpreadOverLayersByRenderOrder) {
    struct Case {
        std::vector<double> orders;
        std::vector<int> layers;
    };
    // Layers go up from 0 with rising order, whatever the order of adding: 7, 5, 5 gives 1, 0, 0.
    // Nearly equal orders share a layer: 1 and 1.0000005 both get 0, while 1.000002 moves on to 1.
    const std::vector<Case> cases = {
        {{7, 5, 5}, {1, 0, 0}},
        {{1, 1.0000005, 1.000002}, {0, 0, 1}},
        {{3}, {0}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<Ordered>> objects;
        for (double o : c.orders) {
            // The queue works on the objects themselves, so they are held by pointer and keep
            // their addresses while the vector grows.
            objects.push_back(std::make_unique<Ordered>(o));
            queue.AddObjs(*objects.back());
        }
        queue.UpdateObjQueue();
        for (size_t i = 0; i < objects.size(); ++i) {
            ASSERT_TRUE(objects[i]->renderLayer);
            EXPECT_EQ(*objects[i]->renderLayer, c.layers[i]) << i;
            EXPECT_EQ(objects[i]->sequence, queue.Sequence(c.layers[i]));
        }
        // Switches the layers of this case off before the next one begins.
        queue.Clear();
    }
}

TEST_F(renderqueueTest, ObjectsBeyondTheLastLayerShareIt) {
    std::vector<std::unique_ptr<Ordered>> objects;
    // Forty different orders ask for forty layers, but only 0 to 31 exist. Objects 31 to 39
    // therefore all end up in layer 31.
    for (int i = 0; i < 40; ++i) {
        objects.push_back(std::make_unique<Ordered>(i));
        queue.AddObjs(*objects.back());
    }
    queue.UpdateObjQueue();
    EXPECT_EQ(*objects[30]->renderLayer, 30);
    EXPECT_EQ(*objects[31]->renderLayer, 31);
    EXPECT_EQ(*objects[39]->renderLayer, 31);
    // Waiting objects start at layer 0, so -2 and -1 stay off even when every later layer is in
    // use.
    Layers chain{-3};
    for (int layer = 0; layer <= 31; ++layer) chain.push_back(layer);
    EXPECT_EQ(queue.Chain(), chain);
    // The waiting list was emptied.
    queue.UpdateObjQueue();
    EXPECT_EQ(*objects[0]->renderLayer, 0);
}

TEST_F(renderqueueTest, DetectorsPlaceTheirNodesThroughTheQueue) {
    // The helpers below find the queue through this global. It is set back to null before the
    // fixture, and the queue with it, is destroyed.
    g_detectorlayers = &queue;
    QuadNode video, points;
    SequenceAnimation replay(defiend().blit_material_path), body(defiend().blit_material_path);
    videoquad::putFirst(video);
    videoquad::putBefore(points);
    videoquad::putFirst(replay);
    videoquad::putBefore(body);
    g_detectorlayers = nullptr;
    EXPECT_EQ(video.render->sequence(), queue.Sequence(-3));
    EXPECT_EQ(points.render->sequence(), queue.Sequence(0));
    EXPECT_EQ(replay.render->sequence(), queue.Sequence(-3));
    EXPECT_EQ(body.render->sequence(), queue.Sequence(0));
}

TEST(renderqueueBeforeInitializeTest, NoLayerIsInRange) {
    engine::World world;
    renderqueue queue;
    QuadNode node;
    // Before Initialize even layers that normally exist are out of range, while Update and Clear
    // can be called and do nothing.
    EXPECT_THROW(queue.Prev(node), std::out_of_range);
    EXPECT_THROW(queue.Activate(0), std::out_of_range);
    queue.Update();
    queue.Clear();
    EXPECT_TRUE(queue.Chain().empty());
}

// Pixels: the camera image reaches the main camera's target through every layer's copy.
class renderqueuePixelTest : public testing::RenderQueueFixture {};

TEST_F(renderqueuePixelTest, APictureInTheFirstLayerReachesTheMainTargetUnchanged) {
    engine::Texture* picture = world.resources().createTexture();
    picture->assign("picture", 4, 2, true, {});
    picture->image().resize(4, 2);
    // Every pixel gets its own colour: red grows with x and green with y, so the pixel at 3, 1 is
    // 120, 150, 14. A copy that flips or shifts the picture would fail the comparison.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            picture->image().set(x, y, {uint8_t(40 * x), uint8_t(100 + 50 * y), uint8_t(10 + x + y), 255});
    queue.Initialize(*main);
    QuadNode video;
    video.CreateResource(defiend().blit_material_path, true);
    video.render->setTexture(engine::predefined_slot::kDiffuseTexture, picture);
    queue.Prev(video);
    // With all 35 layers on, the picture has to survive 34 copies in a row.
    for (int layer = -3; layer <= 31; ++layer) queue.Activate(layer);
    ASSERT_EQ(queue.Chain().size(), 35u);

    world.step(1.0 / 30);
    EXPECT_EQ(mainTarget->color().pixels(), picture->image());
    EXPECT_EQ(targetOf(15)->color().pixels(), picture->image());
    size_t copies = 0;
    for (const auto& d : world.renderer().drawLog()) copies += d.material == defiend().blit_material_path;
    // The 35 draws are the 34 copy quads of layers -2 to 31 plus the video quad, which uses the
    // same material.
    EXPECT_EQ(copies, 35u);
}

TEST_F(renderqueuePixelTest, LayersOffTheChainAreSkippedAndTheirTargetsStayEmpty) {
    engine::Texture* picture = world.resources().createTexture();
    picture->assign("picture", 4, 2, true, {});
    picture->image().resize(4, 2, {200, 10, 20, 255});
    queue.Initialize(*main);
    QuadNode video, effect;
    video.CreateResource(defiend().blit_material_path, true);
    video.render->setTexture(engine::predefined_slot::kDiffuseTexture, picture);
    queue.Prev(video);
    // This node gets no material here; it serves to switch on layer 1, and with it 30.
    queue.Queue(1, effect);
    world.step(1.0 / 30);
    EXPECT_EQ(mainTarget->color().pixels(), picture->image());
    // Layer 5 is off the chain, so nothing was ever drawn into its target. Layer 30 joined only to
    // break the even step, yet it carries the picture.
    EXPECT_TRUE(targetOf(5)->color().pixels().empty());
    EXPECT_EQ(targetOf(30)->color().pixels(), picture->image());
}

}  // namespace
}  // namespace zarvoroot
