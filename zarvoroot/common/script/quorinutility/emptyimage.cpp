#include "zarvoroot/common/script/quorinutility/emptyimage.h"

#include <memory>

#include "platform/engine/World.h"
#include "platform/engine/assets/ImageFiles.h"

namespace zarvoroot::emptyimage {

namespace {
// The image and the world it was made for, known by its services' lifetime so that a later world at
// the same address does not find it.
struct Made {
    std::weak_ptr<engine::services_detail::Core> world;
    engine::Texture* image = nullptr;
};
Made g_made;
}  // namespace

void Initialize() {
    GetImage();
}

engine::Texture* GetImage() {
    engine::World& world = engine::World::current();
    const auto& core = world.services().core();
    if (g_made.image && !g_made.world.expired() && g_made.world.lock() == core) return g_made.image;
    auto pixels = std::make_shared<const engine::TextureStream>(4, 1, 4);
    g_made = {core, engine::createStreamTexture(
                        world.resources(), pixels,
                        engine::wrappedOptions(engine::TextureWrap::Clamp, engine::TextureUsage::Dynamic))};
    return g_made.image;
}

}  // namespace zarvoroot::emptyimage
