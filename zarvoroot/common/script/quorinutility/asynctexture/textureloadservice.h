#pragma once
// The texture load service: runs on a worker context, makes one texture from one file per request and
// hands it back through the frame's agent.
#include <cstdint>
#include <string>

#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"

namespace zarvoroot {

class textureloadservice {
  public:
    static constexpr const char* kModuleName = "quorinutility.asynctexture.textureloadservice";

    // Calls CallbackFunction(index, frame, channel, texture) through the agent, also when the file
    // could not be loaded.
    void CreateTexture(const CallbackAgent& agent, int64_t index, int64_t frame, int channel,
                       const std::string& path, bool premul, bool keep);
    bool Wait() { return true; }
    bool Clear();
};

}  // namespace zarvoroot
