// Particle emitter descriptions from arbitrary texts: loaded by the particle node from a description
// file, set up again, updated, and edited through the modifier operations.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/ParticleNode.h"
#include "zarvoroot/common/script/zarvojson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarvoroot;
    engine::World world;
    world.files().write("docs:fx/emitter.json", std::string(reinterpret_cast<const char*>(data), size));
    zarvojson::clearCache();
    ParticleNode node;
    node.CreateResource("docs:fx/emitter.json");
    node.SetUp();
    node.Update(1.0 / 30);
    node.SetParamMultipiler("Alpha", 2);
    (void)node.Interpolate("Scale", 0.5f);
    (void)node.InterpolateColor(0.5f);
    node.SetShow(false);
    return 0;
}
