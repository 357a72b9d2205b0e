/*
 * Pairs each camera target it creates with the host's ids, in a list searched by address.
 */
#include "platform/engine/render/HostFramebuffers.h"

namespace engine {

CameraTarget* HostFramebuffers::wrap(int64_t fbo, int64_t texture,
                                     const CameraTargetDescription& description) {
    CameraTarget* target = targets_.create(description);
    wrapped_.push_back({fbo, texture, target});
    return target;
}

const HostFramebuffer* HostFramebuffers::find(const void* target) const {
    // The result points into the vector, so it holds only until the next wrap.
    for (const auto& w : wrapped_)
        if (static_cast<const RenderTarget*>(w.target) == target) return &w;
    return nullptr;
}

}  // namespace engine
