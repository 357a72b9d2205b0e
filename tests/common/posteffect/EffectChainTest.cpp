// A camera's post effects run in ascending order over ping-pong targets; copies are real pixels.
#include <gtest/gtest.h>

#include "tests/common/posteffect/EffectFixture.h"

namespace zarvoroot {
namespace {

using engine::Rgba;

// A one-pass effect drawing its input with a material and order of the test's choice.
class OnePass : public SinglePassScript {
  public:
    OnePass(std::string material, int order) : material_(std::move(material)), order_(order) {}
    // The returned number becomes the effect's place in the chain until SetQueue changes it. The
    // size is not needed, as the single pass draws straight to the target it is given.
    int Initialize(engine::RenderHost& host, engine::Vec2) override {
        MakeRenderObject(host, material_);
        return order_;
    }

  private:
    std::string material_;
    int order_;
};

// A material whose program applies `f` to the red channel of its input.
void redProgram(engine::Renderer& r, const std::string& material, std::function<uint8_t(uint8_t)> f) {
    // The function is captured by value because the program runs in later frames, long after
    // redProgram has returned.
    r.setProgram(material, [f](const engine::RenderObject& o, engine::FrameTarget& target) {
        const auto* in = std::get<const engine::Texture*>(*o.value(engine::RenderObject::kDiffuseTexture));
        // Copying first carries green, blue and alpha over and leaves the input image untouched,
        // so only red has to be rewritten.
        target.pixels().copyFrom(in->image());
        for (int y = 0; y < target.pixels().height(); ++y)
            for (int x = 0; x < target.pixels().width(); ++x) {
                Rgba c = target.pixels().at(x, y);
                c.r = f(c.r);
                target.pixels().set(x, y, c);
            }
    });
}

// Registers three one-pass scripts and paints the camera image with a gradient, so that a pixel's
// colour tells both its position and which effects ran over it, in which order.
class EffectChainTest : public testing::EffectFixture {
  protected:
    EffectChainTest() {
        for (const auto& [path, material, order] : std::vector<std::tuple<std::string, std::string, int>>{
                 {"comm:script/test/copy", engine::Renderer::kBlitMaterial, 300},
                 {"comm:script/test/add10", "comm:test/add10.material", 200},
                 {"comm:script/test/half", "comm:test/half.material", 100}}) {
            // The factory is called when a script is loaded, after the vector in this loop is
            // gone, so it needs its own copies of the material and order.
            renderer().registerScript(path, [material = material, order = order] {
                return std::make_unique<OnePass>(material, order);
            });
        }
        // Adding 10 and halving do not commute, which makes the running order visible in the red
        // channel.
        redProgram(renderer(), "comm:test/add10.material",
                   [](uint8_t r) { return uint8_t(std::min(255, r + 10)); });
        redProgram(renderer(), "comm:test/half.material", [](uint8_t r) { return uint8_t(r / 2); });
        engine::Image& image = renderer().cameraImage(*camera->GetNode()).pixels();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.set(x, y, {uint8_t(20 * x), uint8_t(50 * y), 7, 255});
    }
    const engine::Image& original() { return renderer().cameraImage(*camera->GetNode()).pixels(); }
    const engine::FrameTarget& result() { return *renderer().cameraResult(*camera->GetNode()); }
};

TEST_F(EffectChainTest, APassThroughEffectLeavesOutputEqualToScene) {
    // The script was registered without the ".lua" ending, and the path must find it all the same.
    load("comm:script/test/copy.lua");
    frame();
    // The result has to be a target of its own; equal pixels alone would also hold if the camera
    // image were handed back.
    EXPECT_NE(&result(), &renderer().cameraImage(*camera->GetNode()));
    EXPECT_EQ(result().pixels(), original());
    EXPECT_EQ(result().pixels().at(3, 2), (Rgba{60, 100, 7, 255}));
}

TEST_F(EffectChainTest, EffectsRunInAscendingOrderOverPingPongTargets) {
    // Loaded against their running order, so a chain that followed the order of attachment would
    // fail.
    load("comm:script/test/add10");  // order 200
    load("comm:script/test/half");   // order 100
    frame();
    ASSERT_EQ(renderer().drawLog().size(), 2u);
    const auto& first = renderer().drawLog()[0];
    const auto& second = renderer().drawLog()[1];
    EXPECT_EQ(first.material, "comm:test/half.material");
    // The first pass reads the camera image and writes A; the second reads another texture and
    // writes B, so no pass draws into the texture it is reading.
    EXPECT_TRUE(first.target.ends_with(" A"));
    EXPECT_TRUE(second.target.ends_with(" B"));
    EXPECT_EQ(std::get<const engine::Texture*>(first.values.at("TEXTURE_DIFFUSE")),
              renderer().cameraImage(*camera->GetNode()).colorTexture());
    EXPECT_NE(std::get<const engine::Texture*>(second.values.at("TEXTURE_DIFFUSE")),
              renderer().cameraImage(*camera->GetNode()).colorTexture());
    // half, then add 10: red 60 becomes 40.
    EXPECT_EQ(result().pixels().at(3, 2).r, 40);
    // The camera image keeps its 60, because the passes write only to their own targets.
    EXPECT_EQ(original().at(3, 2).r, 60);
}

TEST_F(EffectChainTest, RenumberingAndSwitchingChangeTheChain) {
    PostEffect& add = load("comm:script/test/add10");
    PostEffect& half = load("comm:script/test/half");
    // Moves the effect from 200 to 1, ahead of the other at 100, after both have been loaded.
    add.SetQueue(1);
    frame();
    // add 10, then half: red 60 becomes 35.
    EXPECT_EQ(result().pixels().at(3, 2).r, 35);
    // With the halving switched off only the addition is left: 60 + 10 = 70.
    half.Disable();
    frame();
    EXPECT_EQ(result().pixels().at(3, 2).r, 70);
    // The newest log entry must carry the current frame number, which shows that the chain was
    // drawn again after the switch.
    EXPECT_EQ(renderer().drawLog().back().frame, renderer().frame());
}

TEST_F(EffectChainTest, CamerasRunBySequenceAndOnlyWhileActive) {
    CameraNode second(engine::Vec2(4, 4));
    second.SetSequence(-1);
    second.Activate();
    PostEffect& copy = load("comm:script/test/copy");
    // One effect is attached to two cameras, so a single frame processes it twice, and each camera
    // gets a result of its own size.
    second.AttachPostEffect(&copy);
    frame();
    ASSERT_EQ(renderer().drawLog().size(), 2u);
    EXPECT_EQ(copy.post->processCount(), 2);
    EXPECT_EQ(renderer().cameraResult(*second.GetNode())->pixels().width(), 4);
    camera->Deactivate();
    // Emptied so that the count below covers only the frame in which the first camera is inactive.
    renderer().clearDrawLog();
    frame();
    EXPECT_EQ(renderer().drawLog().size(), 1u);
}

}  // namespace
}  // namespace zarvoroot
