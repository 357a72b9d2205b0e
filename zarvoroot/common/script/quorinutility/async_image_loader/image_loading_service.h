#pragma once
// The numbered-image loader's service: on its own worker context it holds the four most recently pushed
// textures, loads a texture when a new position is pushed, and lets a caller that asks for a position it
// does not hold wait until that position is pushed or the service is cleared.
#include <cstdint>
#include <deque>
#include <string>

#include "platform/engine/render/Texture.h"
#include "platform/engine/services/Service.h"

namespace zarvoroot {

class image_loading_service {
  public:
    static constexpr const char* kModuleName = "quorinutility.async_image_loader.image_loading_service";
    static constexpr size_t MAX_TEXTURE_COUNT = 4;

    void Push(const std::string& path, int64_t number);
    // Answers at once when the position is held, otherwise once it is pushed (nothing after a Clear).
    void Pop(int64_t number, engine::Reply<engine::Texture*> reply);
    bool Clear();

    std::deque<engine::Texture*> textureQueue;
    std::deque<int64_t> numberQueue;
    std::deque<engine::Reply<engine::Texture*>> popQueue;
    std::deque<int64_t> popNumberQueue;
};

}  // namespace zarvoroot
