/*
 * Steps a small World frame by frame and reads back the pixels that a camera leaves in its render
 * target. The fixture supplies a picture of one colour and an active camera of sequence 5; a test
 * attaches a target, adds quads that copy the picture, calls step, and then compares the target's
 * colour image and the renderer's draw log. Together the tests cover the choice of objects by
 * sequence and show property, a post effect laid over the drawn picture, and a target released
 * between two frames.
 */
#include "platform/engine/render/ScenePass.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/engine/render/EngineQuad.h"

namespace engine {
namespace {

// Marks the top-left pixel of the scene it is given.
class Marker : public PostEffectScript {
  public:
    int Initialize(RenderHost&, Vec2) override { return 1; }
    void Resizeview(Vec2) override {}
    void Process(Pipeline&, FrameTarget&, FrameTarget& scene, FrameTarget& out) override {
        // The whole scene is copied first, so that the pixels other than (0, 0) keep their drawn
        // colours; the post-effect test reads (1, 1) to see this.
        out.pixels().copyFrom(scene.pixels());
        out.pixels().set(0, 0, {1, 2, 3, 4});
    }
};

class ScenePassTest : public ::testing::Test {
  protected:
    ScenePassTest() {
        picture = world.resources().createTexture();
        picture->assign("picture", 2, 2, true, {});
        // The colour differs from the red that the first test clears to, so a copied picture
        // cannot be taken for a cleared target.
        picture->image().resize(2, 2, {90, 80, 70, 255});
        camera = world.createComponent<CameraComponent>(Vec2(2, 2));
        camera->setSequence(5);
        camera->activate();
    }
    // Builds a quad that blits the picture. The material, mesh, texture and sequence are set
    // before createResource; a sequence of 5 matches the fixture's camera.
    RenderComponent* copyQuad(int sequence) {
        auto* r = world.createComponent<RenderComponent>();
        r->setMaterialPath(Renderer::kBlitMaterial);
        r->setMesh(RenderMode::Triangles, std::make_shared<VertexStream>(quadVertices(true, false)),
                   std::make_shared<IndexStream>(quadIndices()), BufferUsage::Static, BufferUsage::Static);
        r->setTexture(RenderObject::kDiffuseTexture, picture);
        r->setSequence(sequence);
        r->createResource();
        return r;
    }

    World world;
    Texture* picture = nullptr;
    CameraComponent* camera = nullptr;
};

TEST_F(ScenePassTest, ACameraDrawsTheShownObjectsOfItsSequenceOverItsClearColour) {
    CameraTarget* target = world.renderer().targets().create({.size = {2, 2}, .clearColor = {1, 0, 0, 1}});
    EXPECT_TRUE(target->color().pixels().empty());
    camera->attachRenderTarget(static_cast<RenderTarget*>(target));
    // Sequence 6 is not the camera's 5, so the frame clears the target and draws nothing: {1, 0,
    // 0, 1} is read back as 255, 0, 0, 255 and the log stays empty.
    copyQuad(6);
    world.step(0.1);
    EXPECT_EQ(target->color().pixels(), Image(2, 2, {255, 0, 0, 255}));
    EXPECT_TRUE(world.renderer().drawLog().empty());

    RenderComponent* mine = copyQuad(5);
    // The sequence now matches, but without kShow the quad is still left out and the clear colour
    // remains.
    mine->eraseProperty(render_property::kShow);
    world.step(0.1);
    EXPECT_EQ(target->color().pixels().at(1, 1), (Rgba{255, 0, 0, 255}));
    mine->setProperty(render_property::kShow);
    world.step(0.1);
    EXPECT_EQ(target->color().pixels(), picture->image());
    ASSERT_EQ(world.renderer().drawLog().size(), 1u);
    EXPECT_EQ(world.renderer().drawLog()[0].target, target->color().name());
}

TEST_F(ScenePassTest, PostEffectsRunOverTheDrawnPictureAndTheirResultBecomesTheTargets) {
    world.renderer().registerScript("comm:script/test/marker", [] { return std::make_unique<Marker>(); });
    PostEffectEntity* fx = world.renderer().createPostEffect();
    fx->setScriptPath("comm:script/test/marker");
    ASSERT_TRUE(fx->createResource());
    camera->attachPostEffect(fx);
    CameraTarget* target = world.renderer().targets().create({.size = {2, 2}});
    camera->attachRenderTarget(static_cast<RenderTarget*>(target));
    copyQuad(5);
    world.step(0.1);
    // The marker's value at (0, 0) beside the picture's colour at (1, 1) shows that the effect
    // received the drawn scene and that its output went back into the target.
    EXPECT_EQ(target->color().pixels().at(0, 0), (Rgba{1, 2, 3, 4}));
    EXPECT_EQ(target->color().pixels().at(1, 1), (Rgba{90, 80, 70, 255}));
}

TEST_F(ScenePassTest, AReleasedTargetIsNoLongerDrawnAndKeepsItsEmptyTexture) {
    CameraTarget* target = world.renderer().targets().create({.size = {2, 2}});
    camera->attachRenderTarget(static_cast<RenderTarget*>(target));
    copyQuad(5);
    world.step(0.1);
    EXPECT_FALSE(target->color().pixels().empty());
    target->release();
    world.step(0.1);
    EXPECT_EQ(world.renderer().targets().find(target), nullptr);
    // The first frame had filled the colour pixels; after the release, another step leaves the
    // image empty.
    EXPECT_TRUE(target->colorTexture()->image().empty());
    EXPECT_EQ(world.renderer().drawLog().size(), 1u);
}

}  // namespace
}  // namespace engine
