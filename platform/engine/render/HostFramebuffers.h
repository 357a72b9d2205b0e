#pragma once
// The host application's output framebuffers as the engine wraps them: a camera target that draws into
// the host's framebuffer, whose colour attachment 0 wraps the host's texture.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/render/CameraTarget.h"

namespace engine {

struct HostFramebuffer {
    int64_t fbo = 0;      // the host's framebuffer id
    int64_t texture = 0;  // the host's texture behind colour attachment 0
    CameraTarget* target = nullptr;
};

class HostFramebuffers {
  public:
    explicit HostFramebuffers(CameraTargets& targets) : targets_(targets) {}

    // A target of that description over the host's framebuffer and texture.
    CameraTarget* wrap(int64_t fbo, int64_t texture, const CameraTargetDescription& description);
    // The wrapping of a camera target, or nullptr for a target of the engine's own.
    const HostFramebuffer* find(const void* target) const;
    const std::vector<HostFramebuffer>& all() const { return wrapped_; }

  private:
    CameraTargets& targets_;
    std::vector<HostFramebuffer> wrapped_;
};

}  // namespace engine
