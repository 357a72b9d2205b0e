/*
 * Does the loading behind each texture request: reads the image with border wrapping and the
 * requested keep and premultiply settings, then reports through the agent.
 */
#include "zarvoroot/common/script/quorinutility/asynctexture/textureloadservice.h"

#include "platform/engine/World.h"
#include "platform/engine/assets/ImageFiles.h"

namespace zarvoroot {

void textureloadservice::CreateTexture(const CallbackAgent& agent, int64_t index, int64_t frame, int channel,
                                       const std::string& path, bool premul, bool keep) {
    engine::Texture* texture =
        engine::loadImageTexture(engine::World::current().resources(), path,
                                 engine::wrappedOptions(engine::TextureWrap::Border), keep, premul);
    // Index, frame and channel go back unchanged, so the receiver can match the result to its
    // request.
    agent.CallbackFunction(index, frame, channel, texture);
}

// The answer is true whatever was collected, so a false from textureloader::Clear means the
// service was not reached.
bool textureloadservice::Clear() {
    engine::ServiceSystem::collectGarbage();
    return true;
}

}  // namespace zarvoroot
