/*
 * Ties a service shell to the world it was set up in and gives derived shells their way to
 * services, mask textures, paths and landmarks. The world is remembered by its serial rather than
 * a pointer, so a shell can outlive it and still notice the change.
 */
#include "zarvoroot/common/script/videodecet/SegShell.h"

#include "platform/engine/World.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace zarvoroot {

SegShell::SegShell() {
    takeCurrentWorld();
}

bool SegShell::inCurrentWorld() const {
    const engine::World* world = engine::World::currentOrNull();
    return world && world->serial() == world_;
}

bool SegShell::takeCurrentWorld() {
    if (inCurrentWorld()) return false;
    const engine::World* world = engine::World::currentOrNull();
    // Without a world the serial becomes 0 and the next call returns true again, because
    // inCurrentWorld is false whenever no world is current.
    world_ = world ? world->serial() : 0;
    return true;
}

host::MachineLearning* SegShell::services() {
    engine::World* world = engine::World::currentOrNull();
    return world ? &world->machineLearning() : nullptr;
}

std::shared_ptr<engine::StreamTexture> SegShell::maskTexture(engine::ImageStreamPtr stream) {
    engine::StreamTextureOptions options;
    options.usage = engine::TextureUsage::Dynamic;
    options.wrapS = options.wrapT = engine::TextureWrap::Clamp;
    options.filter = engine::TextureFilter::Linear;
    auto texture = std::make_shared<engine::StreamTexture>(std::move(stream), options);
    texture->createResource();
    return texture;
}

bool SegShell::drawable(int w, int h, const char* who) {
    // Keeps a zero width away from divisions by the frame size, such as the one for the mask
    // height.
    if (w > 0 && h > 0) return true;
    WARNING(std::string(who) + ":Init skipped for a frame of " + std::to_string(w) + "x" + std::to_string(h));
    return false;
}

std::string SegShell::fullPath(std::string_view path) {
    engine::World* world = engine::World::currentOrNull();
    if (!world) return std::string(path);
    const auto resolved = world->files().resolve(std::string(path));
    return resolved ? resolved->string() : std::string(path);
}

engine::Vec2Array SegShell::detectorLandmarks() {
    // A missing detector and one without landmarks both give an empty array.
    if (!g_videodetect) return {};
    return g_videodetect->GetPixelFacekeypointArray().value_or(engine::Vec2Array{});
}

}  // namespace zarvoroot
