/*
 * Creates camera targets, manages their pixels and finds them again from the untyped pointer a
 * camera holds. Targets stay in the list after release, so their pointers remain valid while the
 * list lives. A released one is merely no longer found.
 */
#include "platform/engine/render/CameraTarget.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/Renderer.h"

namespace engine {

namespace {

uint8_t channel(float v) {
    // The negated test sends NaN to 0 as well; otherwise 0.5 becomes 127.5 and rounds to 128.
    if (!(v > 0)) return 0;
    return static_cast<uint8_t>(std::lround(std::min(v, 1.0f) * 255));
}

}  // namespace

CameraTarget::CameraTarget(Renderer& renderer, std::string name, const CameraTargetDescription& description)
    : RenderTarget{description.size},
      description_(description),
      color_(renderer, std::move(name), description.mark, description.size) {
    // The colour target has just allocated its pixels; they are dropped until the first clear.
    color_.pixels() = Image();
}

void CameraTarget::clear() {
    const Vec4& c = description_.clearColor;
    const Rgba rgba{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    Texture* t = color_.colorTexture();
    if (color_.pixels().empty())
        color_.pixels().resize(t->width(), t->height(), rgba);
    else
        color_.pixels().fill(rgba);
}

void CameraTarget::release() {
    released_ = true;
    color_.pixels() = Image();
}

CameraTarget* CameraTargets::create(const CameraTargetDescription& description) {
    std::string name = "camera target " + std::to_string(renderer_.nextObjectId());
    targets_.push_back(std::make_unique<CameraTarget>(renderer_, std::move(name), description));
    return targets_.back().get();
}

CameraTarget* CameraTargets::find(const void* attached) const {
    if (!attached) return nullptr;
    // The address is compared as the base class, which need not equal the derived object's
    // address.
    for (const auto& t : targets_)
        if (static_cast<const RenderTarget*>(t.get()) == attached) return t->released() ? nullptr : t.get();
    return nullptr;
}

}  // namespace engine
