#pragma once
// The front of the texture load service: makes the one service all sequence players share and forwards
// their requests to it. The effect entry frame owns it and publishes it as g_textureloader.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/services/Service.h"
#include "zarvoroot/common/script/quorinutility/asynctexture/textureloadservice.h"

namespace zarvoroot {

class textureloader {
  public:
    // On Windows the front tunes the script collector as it loads: a pause of 200 and a step
    // multiplier of 3000.
    textureloader();
    void Initialize();
    // Before Initialize a request is logged and dropped.
    void CreateTexture(const CallbackAgent& agent, int64_t index, int64_t frame, int channel,
                       const std::string& path, std::optional<bool> premul = std::nullopt,
                       std::optional<bool> keep = std::nullopt);
    bool Wait();
    bool Clear();

    std::unique_ptr<engine::Service<textureloadservice>> service;
};

}  // namespace zarvoroot
