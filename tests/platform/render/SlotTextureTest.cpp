/*
 * Binds pictures and stream textures to named slots of a render component and reads the slots back
 * through boundTexture. A slot gives one or the other, so binding one kind must clear the other,
 * and binding an empty SlotTexture clears both. The second test also checks that a bound stream is
 * shared: changes to it show through the slot, and the slot keeps it alive.
 */
#include "platform/engine/render/SlotTexture.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/engine/render/StreamTexture.h"

namespace engine {
namespace {

class SlotTextureTest : public ::testing::Test {
  protected:
    SlotTextureTest() {
        picture = world.resources().createTexture();
        // The picture is 2 by 3 and the stream 8 by 4, so the size read from a slot tells which of
        // them is bound.
        picture->assign("picture", 2, 3, true, {});
        render = world.createComponent<RenderComponent>();
    }
    static std::shared_ptr<StreamTexture> camera(int w, int h) {
        return std::make_shared<StreamTexture>(
            std::make_shared<ImageStream>(ImageStream::filled(w, h, PixelFormat::Yuv420, 16)),
            StreamTextureOptions{});
    }

    World world;
    Texture* picture = nullptr;
    RenderComponent* render = nullptr;
};

TEST_F(SlotTextureTest, ASlotHoldsThePictureOrTheStreamBoundLast) {
    const auto stream = camera(8, 4);
    bindTexture(*render, "DIFFUSE", picture);
    EXPECT_EQ(boundTexture(*render, "DIFFUSE"), SlotTexture(picture));
    EXPECT_EQ(boundTexture(*render, "DIFFUSE").width(), 2);

    bindTexture(*render, "DIFFUSE", stream);
    EXPECT_EQ(boundTexture(*render, "DIFFUSE"), SlotTexture(stream));
    // Pictures and streams are also read through separate accessors of the component; a leftover
    // in the one not bound last would show up here and in the opposite check below.
    EXPECT_EQ(render->texture("DIFFUSE"), nullptr);
    EXPECT_EQ(boundTexture(*render, "DIFFUSE").height(), 4);

    bindTexture(*render, "DIFFUSE", picture);
    EXPECT_EQ(render->streamTextures().texture("DIFFUSE"), nullptr);
    EXPECT_EQ(boundTexture(*render, "DIFFUSE").texture(), picture);

    bindTexture(*render, "DIFFUSE", SlotTexture());
    EXPECT_FALSE(boundTexture(*render, "DIFFUSE"));
    EXPECT_EQ(boundTexture(*render, "DIFFUSE").width(), 0);
    EXPECT_FALSE(boundTexture(*render, "OTHER"));
}

TEST_F(SlotTextureTest, AStreamSlotFollowsRepointingAndKeepsItsTextureAlive) {
    auto stream = camera(8, 4);
    bindTexture(*render, "MASK", stream);
    auto next = std::make_shared<ImageStream>(ImageStream::filled(16, 8, PixelFormat::Luminance8, 255));
    stream->setStream(next);
    EXPECT_EQ(boundTexture(*render, "MASK").stream()->stream(), next);
    EXPECT_EQ(boundTexture(*render, "MASK").width(), 16);

    // A weak pointer watches the stream without owning it. After the reset the slot's reference
    // keeps it alive, and unbinding the slot must let it go.
    std::weak_ptr<StreamTexture> owned = stream;
    stream.reset();
    EXPECT_FALSE(owned.expired());
    bindTexture(*render, "MASK", SlotTexture());
    EXPECT_TRUE(owned.expired());
}

}  // namespace
}  // namespace engine
