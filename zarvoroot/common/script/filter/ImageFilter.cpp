/*
 * Sets up a filter pass from its FilterSpec: slots are registered first, then the render object is
 * made, then the picture, fixed and size-derived values are sent.
 */
#include "zarvoroot/common/script/filter/ImageFilter.h"

#include "platform/engine/assets/ImageFiles.h"

namespace zarvoroot::filter {

std::string materialPath(const std::string& name) {
    return "comm:documents/filter/material/" + name + ".material";
}

int ImageFilter::Initialize(engine::RenderHost& host, engine::Vec2 size) {
    RegisterUniforms(spec_.uniforms);
    RegisterInternals(spec_.internals);
    MakeRenderObject(host, spec_.material.empty() ? materialPath(spec_.name) : spec_.material);
    if (!spec_.picture.first.empty()) {
        Send(spec_.picture.first,
             host.loadTexture(spec_.picture.second, engine::wrappedOptions(engine::TextureWrap::Border)));
    }
    for (const auto& [slot, value] : spec_.fixed) Send(slot, value);
    _SetParam(size);
    Queue = spec_.order;
    return Queue;
}

void ImageFilter::Resizeview(engine::Vec2 size) {
    // Unless the spec asks for a resend, the values derived from the size given to Initialize stay
    // in place.
    if (spec_.resendOnResize) _SetParam(size);
}

void ImageFilter::_SetParam(engine::Vec2 size) {
    // Calling an empty std::function would throw, so specs without a size function leave here.
    if (!spec_.sized) return;
    for (const auto& [slot, value] : spec_.sized(size)) Send(slot, value);
}

}  // namespace zarvoroot::filter
