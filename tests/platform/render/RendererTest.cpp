#include "platform/engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace engine {
namespace {

class Silent : public PostEffectScript {
  public:
    int Initialize(RenderHost& host, Vec2 size) override {
        seen = size;
        object = host.createRenderObject("comm:documents/material/x.material");
        return 42;
    }
    void Resizeview(Vec2 size) override { seen = size; }
    void Process(Pipeline& p, FrameTarget&, FrameTarget&, FrameTarget& out) override {
        out.makeCurrent();
        object->draw(p);
    }
    Vec2 seen{0.0f};
    RenderObject* object = nullptr;
};

TEST(RendererTest, ResourcePathsNameOneFileWhateverTheirSlashes) {
    World world;
    Renderer& r = world.renderer();
    EXPECT_EQ(Renderer::canonicalPath("comm:/documents//material/a.material"),
              "comm:documents/material/a.material");
    EXPECT_TRUE(r.samePath("comm:/documents/a.material", "comm:documents/a.material"));
    EXPECT_TRUE(r.samePath("comm:documents/a.material",
                           world.files().resolve("comm:documents/a.material")->string()));
    EXPECT_FALSE(r.samePath("comm:documents/A.material", "comm:documents/a.material"));
    EXPECT_EQ(Renderer::withoutExtension("comm:script/filter/sobel.lua"), "comm:script/filter/sobel");
    EXPECT_EQ(Renderer::withoutExtension("comm:script/a.b/sobel"), "comm:script/a.b/sobel");
}

TEST(RendererTest, ScriptsAreFoundByPathWithAnyExtensionAndEachEntityGetsItsOwn) {
    World world;
    world.setWindowSize({64, 32});
    world.renderer().registerScript("comm:script/test/silent", [] { return std::make_unique<Silent>(); });
    PostEffectEntity* a = world.renderer().createPostEffect();
    PostEffectEntity* b = world.renderer().createPostEffect();
    a->setScriptPath("comm:/script/test/silent.lua");
    b->setScriptPath("comm:script/test/silent");
    ASSERT_TRUE(a->createResource());
    ASSERT_TRUE(b->createResource());
    EXPECT_NE(a->script(), b->script());
    EXPECT_EQ(a->order(), 42);
    EXPECT_EQ(static_cast<Silent*>(a->script())->seen, Vec2(64, 32));
    EXPECT_FALSE(a->createResource());
    world.renderer().resizeView({128, 64});
    EXPECT_EQ(static_cast<Silent*>(b->script())->seen, Vec2(128, 64));
}

TEST(RendererTest, ADrawWithoutACurrentTargetIsLoggedAndNotRecorded) {
    World world;
    Renderer& r = world.renderer();
    RenderHost host(r);
    Pipeline p{&r, nullptr};
    host.createRenderObject(Renderer::kBlitMaterial)->draw(p);
    EXPECT_TRUE(r.drawLog().empty());
    EXPECT_TRUE(world.log().contains("draw without a current target", LogLevel::Error));
}

TEST(RendererTest, TheCopyMaterialScalesItsInputOntoTheTarget) {
    World world;
    Renderer& r = world.renderer();
    RenderHost host(r);
    FrameTarget* small = host.createTarget(SwapMark::A, {2, 1});
    FrameTarget* big =
        host.createTarget({SwapMark::B, {4, 2}, TextureFilter::Nearest, TextureFilter::Nearest});
    small->pixels().set(0, 0, {255, 0, 0, 255});
    small->pixels().set(1, 0, {0, 0, 255, 255});
    RenderObject* copy = host.createRenderObject("comm:/documents/material/imageblit.material");
    copy->setValue(RenderObject::kDiffuseTexture, small->colorTexture());
    Pipeline p{&r, nullptr};
    big->makeCurrent();
    copy->draw(p);
    EXPECT_EQ(big->pixels().at(1, 1), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(big->pixels().at(3, 0), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(big->mark(), SwapMark::B);
    EXPECT_NE(small->colorTexture(), big->colorTexture());
}

TEST(RendererTest, TargetSizesAreWholePixelsWithinBounds) {
    World world;
    RenderHost host(world.renderer());
    EXPECT_EQ(host.createTarget(SwapMark::Unique, {180.5f, 320.25f})->pixels().width(), 181);
    EXPECT_EQ(host.createTarget(SwapMark::Unique, {0, -5})->pixels().height(), 1);
    EXPECT_EQ(host.createTarget(SwapMark::Unique, {1e9f, NAN})->pixels().width(), 4096);
}

}  // namespace
}  // namespace engine
