#include "zarvoroot/common/script/quorinutility/asynctexture/textureloadservice.h"

#include "platform/engine/World.h"
#include "platform/engine/assets/ImageFiles.h"

namespace zarvoroot {

void textureloadservice::CreateTexture(const CallbackAgent& agent, int64_t index, int64_t frame, int channel,
                                       const std::string& path, bool premul, bool keep) {
    engine::TextureOptions o;
    o.usage = engine::TextureUsage::Static;
    o.autoFormat = true;
    o.mipmaps = false;
    o.wrapS = o.wrapT = engine::TextureWrap::Border;
    o.minFilter = o.magFilter = engine::TextureFilter::Linear;
    engine::Texture* texture =
        engine::loadImageTexture(engine::World::current().resources(), path, o, keep, premul);
    agent.CallbackFunction(index, frame, channel, texture);
}

bool textureloadservice::Clear() {
    engine::ServiceSystem::collectGarbage();
    return true;
}

}  // namespace zarvoroot
