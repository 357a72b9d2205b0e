/*
 * Passes texture requests from sequence players on to one shared load service, and does no image
 * loading itself. Initialize creates that service and has to run first, since the other calls find
 * a null service until then. CreateTexture posts its work and returns at once, the texture coming
 * back later through the agent, while Wait and Clear ask the service for an answer.
 */
#include "zarvoroot/common/script/quorinutility/asynctexture/textureloader.h"

#include "platform/engine/World.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

textureloader::textureloader() {
    engine::World* world = engine::World::currentOrNull();
    if (!world || world->platform() != engine::Platform::Windows) return;
    world->scriptRuntime().setGcPause(200);
    world->scriptRuntime().setGcStepMultiplier(3000);
}

void textureloader::Initialize() {
    service = std::make_unique<engine::Service<textureloadservice>>(engine::World::current().services(),
                                                                    textureloadservice::kModuleName);
}

// A request dropped here never reaches the agent, so its sender gets no callback for that frame.
void textureloader::CreateTexture(const CallbackAgent& agent, int64_t index, int64_t frame, int channel,
                                  const std::string& path, std::optional<bool> premul,
                                  std::optional<bool> keep) {
    if (!service) {
        ERROR("textureloader: no texture load service for " + path);
        return;
    }
    // Capturing by value copies the agent and the path, so the posted task does not depend on the
    // caller's references after this returns.
    service->post([=, p = premul.value_or(false), k = keep.value_or(false)](textureloadservice& s) {
        s.CreateTexture(agent, index, frame, channel, path, p, k);
    });
}

// False stands both for a service that was never made and for a call that brought back no answer.
bool textureloader::Wait() {
    return service && service->call<bool>([](textureloadservice& s) { return s.Wait(); }).value_or(false);
}

bool textureloader::Clear() {
    return service && service->call<bool>([](textureloadservice& s) { return s.Clear(); }).value_or(false);
}

}  // namespace zarvoroot
