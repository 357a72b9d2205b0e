/*
 * Covers chains of post effects that run on spare cameras, and effects attached straight to the
 * main camera. Initialize sets up a fixed number of cameras; each accepted Createfilter call takes
 * the next one, gives it a quad showing the custom texture and the listed effects, and returns the
 * texture it draws into. That texture has its pixels only after the world has stepped.
 * ResetCustomFilter makes the cameras spare again, while Clear gives up the cameras and the main
 * camera too. Two small pixel effects make the order of execution visible.
 */
#include "zarvoroot/common/script/quorinutility/filterqueue.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/defiend.h"

namespace zarvoroot {
namespace {

// Writes 7 into the red channel of the first pixel.
class Seven : public engine::PostEffectScript {
  public:
    int Initialize(engine::RenderHost&, engine::Vec2) override { return 50; }
    void Resizeview(engine::Vec2) override {}
    void Process(engine::Pipeline&, engine::FrameTarget&, engine::FrameTarget& scene,
                 engine::FrameTarget& out) override {
        // The whole scene is copied first because the output must carry the full picture; only the
        // pixel at 0, 0 is then changed.
        out.pixels().copyFrom(scene.pixels());
        engine::Rgba p = out.pixels().at(0, 0);
        p.r = 7;
        out.pixels().set(0, 0, p);
    }
};

// Copies the red channel of the first pixel into its green channel.
class RedToGreen : public Seven {
  public:
    void Process(engine::Pipeline&, engine::FrameTarget&, engine::FrameTarget& scene,
                 engine::FrameTarget& out) override {
        out.pixels().copyFrom(scene.pixels());
        engine::Rgba p = out.pixels().at(0, 0);
        // The result depends on what ran earlier: after Seven a red of 200 has become 7, so green
        // becomes 7; before Seven it would become 200.
        p.g = p.r;
        out.pixels().set(0, 0, p);
    }
};

class filterqueueTest : public ::testing::Test {
  protected:
    filterqueueTest() {
        // Window, picture and queue are all 4 by 2, so a copy maps pixel to pixel and images can
        // be compared for equality.
        world.setWindowSize({4, 2});
        world.renderer().registerScript("comm:script/test/seven", [] { return std::make_unique<Seven>(); });
        world.renderer().registerScript("comm:script/test/redtogreen",
                                        [] { return std::make_unique<RedToGreen>(); });
        main.CreateRealCameraProjection(0.01f, 10.0f);
        main.LookAt({0, 0, 1}, {0, 0, 0}, {0, 1, 0});
        main.Activate();
        picture = world.resources().createTexture();
        picture->assign("picture", 4, 2, true, {});
        picture->image().resize(4, 2, {200, 100, 50, 255});
        // Two cameras allow two lists; a third needs a reset first.
        queue.Initialize(main, 2, {4, 2});
    }

    PostEffect& effect(const std::string& path) {
        // The effects are held by pointer, so references returned earlier stay valid when the
        // vector grows.
        effects.push_back(std::make_unique<PostEffect>());
        EXPECT_TRUE(effects.back()->CreateResource(path));
        return *effects.back();
    }
    engine::CameraTarget* targetOf(size_t i) {
        return world.renderer().targets().find(queue.cameras[i]->camera().GetNode()->renderTarget());
    }
    const engine::Texture* quadTexture(size_t i) {
        return queue.quadnodes[i]->render->texture(engine::predefined_slot::kDiffuseTexture);
    }
    const std::vector<engine::PostEffectEntity*>& mainEffects() { return main.GetNode()->postEffects(); }

    // Members are destroyed in reverse order: the queue goes first, then the effects it was given,
    // and the world outlives them all.
    engine::World world;
    CameraNode main;
    engine::Texture* picture = nullptr;
    std::vector<std::unique_ptr<PostEffect>> effects;
    filterqueue queue;
};

TEST_F(filterqueueTest, ChainCamerasAreOffWithUnsharedTargetsAndSequencesFromMinus2000) {
    ASSERT_EQ(queue.cameras.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CameraNode& cam = queue.cameras[i]->camera();
        EXPECT_FALSE(cam.GetNode()->active());
        // Camera i takes the minimum plus i + 1, so no chain camera sits on the minimum itself.
        EXPECT_EQ(cam.GetSequence(), defiend().sulmo_camera_min_sequence + static_cast<int>(i) + 1);
        EXPECT_EQ(cam.GetNode()->projection(), engine::Projection::RealCamera);
        engine::CameraTarget* t = targetOf(i);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->mark(), engine::SwapMark::Unique);
        EXPECT_EQ(t->description().clearColor, engine::Vec4(1));
        EXPECT_EQ(t->description().viewport, engine::Vec4(0, 0, 4, 2));
        EXPECT_FALSE(t->description().depthStencil);
    }
}

TEST_F(filterqueueTest, AListBeyondTheSpareCamerasIsRefusedAndTheEarlierTexturesStay) {
    engine::Texture* a = queue.Createfilter({});
    engine::Texture* b = queue.Createfilter({});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Both cameras are taken, so even an empty list is refused with a null pointer and a log
    // entry.
    EXPECT_EQ(queue.Createfilter({}), nullptr);
    EXPECT_TRUE(world.log().contains("there are no spare cameras ", engine::LogLevel::Error));
    // The index starts at 1 and moves on by one for each accepted list, so 3 means that both
    // cameras are in use. The refused call neither moved it nor added a quad.
    EXPECT_EQ(queue.cameraIndex, 3);
    EXPECT_EQ(queue.quadnodes.size(), 2u);
    EXPECT_EQ(targetOf(0)->colorTexture(), a);
    EXPECT_TRUE(queue.cameras[1]->camera().GetNode()->active());
}

TEST_F(filterqueueTest, TheCustomTextureReachesEveryCopyQuadMadeBeforeOrAfter) {
    queue.Createfilter({});
    EXPECT_EQ(quadTexture(0), nullptr);
    queue.SetCustomTexture(picture);
    EXPECT_EQ(quadTexture(0), picture);
    // A null texture leaves existing quads as they are but replaces the stored texture, so the
    // quad made next starts with none.
    queue.SetCustomTexture(nullptr);
    EXPECT_EQ(quadTexture(0), picture);
    queue.Createfilter({});
    EXPECT_EQ(quadTexture(1), nullptr);
    EXPECT_EQ(queue.quadnodes[1]->render->sequence(), queue.cameras[1]->camera().GetSequence());
}

TEST_F(filterqueueTest, AnEmptyListCopiesTheCustomTexture) {
    queue.SetCustomTexture(picture);
    engine::Texture* out = queue.Createfilter({});
    // Createfilter only sets the chain up; the step draws it, and before that there is no image to
    // compare.
    world.step(0.1);
    EXPECT_EQ(out->image(), picture->image());
}

TEST_F(filterqueueTest, EffectsOfAListRunInListOrder) {
    PostEffect& seven = effect("comm:script/test/seven");
    PostEffect& copy = effect("comm:script/test/redtogreen");
    queue.SetCustomTexture(picture);
    engine::Texture* out = queue.Createfilter({&seven, &copy});
    EXPECT_EQ(seven.post->order(), 1);
    EXPECT_EQ(copy.post->order(), 2);
    world.step(0.1);
    // The pixel starts as 200, 100, 50. Seven sets red to 7, then the copy takes that red into
    // green, giving 7, 7, 50. The other order would leave 200 in green.
    EXPECT_EQ(out->image().at(0, 0), (engine::Rgba{7, 7, 50, 255}));
    // A pixel away from 0, 0 shows that the rest of the picture passes through both effects
    // unchanged.
    EXPECT_EQ(out->image().at(3, 1), (engine::Rgba{200, 100, 50, 255}));
}

TEST_F(filterqueueTest, ResetMakesEveryCameraSpareAgainAndForgetsTheCustomTexture) {
    PostEffect& seven = effect("comm:script/test/seven");
    queue.SetCustomTexture(picture);
    queue.Createfilter({&seven});
    CameraNode& old = queue.cameras[0]->camera();
    EXPECT_EQ(old.GetNode()->postEffects().size(), 1u);
    // The count is taken just before the reset, so the difference of one belongs to the reset
    // alone.
    const int collections = world.garbageCollections();
    queue.ResetCustomFilter({8, 4});
    EXPECT_EQ(world.garbageCollections(), collections + 1);
    EXPECT_EQ(queue.tex, nullptr);
    EXPECT_TRUE(queue.quadnodes.empty());
    EXPECT_EQ(queue.cameraIndex, 1);
    EXPECT_EQ(targetOf(0)->description().size, engine::Vec2(8, 4));
    // The same effect can be listed again after a reset. The list gets camera 0 once more, and its
    // quad has no texture because the custom one was forgotten.
    queue.Createfilter({&seven});
    EXPECT_EQ(queue.cameras[0]->camera().GetSequence(), defiend().sulmo_camera_min_sequence + 1);
    EXPECT_EQ(quadTexture(0), nullptr);
}

TEST_F(filterqueueTest, MainCameraListsAreNumberedAndClearedListsCanBeAttachedAgain) {
    PostEffect& seven = effect("comm:script/test/seven");
    PostEffect& copy = effect("comm:script/test/redtogreen");
    queue.AttachMaincamera({&seven, &copy});
    EXPECT_EQ(mainEffects(), (std::vector<engine::PostEffectEntity*>{seven.post, copy.post}));
    EXPECT_EQ(copy.post->order(), 2);
    queue.ClearMaincameraAttach();
    EXPECT_FALSE(seven.post->enabled());
    EXPECT_TRUE(mainEffects().empty());
    EXPECT_TRUE(queue.mainposteffect.empty());
    // Numbering starts anew with each attachment after a clear: this effect was number 2 in the
    // first list and is now number 1. Attaching also enables it again.
    queue.AttachMaincamera({&copy});
    EXPECT_TRUE(copy.post->enabled());
    EXPECT_EQ(copy.post->order(), 1);
    EXPECT_EQ(mainEffects().size(), 1u);
}

TEST_F(filterqueueTest, ClearReleasesTheChainsAndForgetsTheMainCamera) {
    PostEffect& seven = effect("comm:script/test/seven");
    queue.Createfilter({});
    queue.AttachMaincamera({&seven});
    // Counted after the chain and the attachment exist, so the lower count later comes from Clear.
    const size_t cameras = world.componentCount();
    queue.Clear();
    EXPECT_TRUE(mainEffects().empty());
    EXPECT_FALSE(seven.post->enabled());
    EXPECT_EQ(queue.maincamera, nullptr);
    EXPECT_EQ(queue.rectnum, 0);
    EXPECT_TRUE(queue.cameras.empty());
    EXPECT_LT(world.componentCount(), cameras);
    // With no cameras left a list gets a null pointer, and attaching to the forgotten main camera
    // only logs an error.
    EXPECT_EQ(queue.Createfilter({}), nullptr);
    queue.AttachMaincamera({&seven});
    EXPECT_TRUE(world.log().contains("can't get maincamera", engine::LogLevel::Error));
}

}  // namespace
}  // namespace zarvoroot
