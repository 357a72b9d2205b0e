/*
 * Draws one picture on a quad whose scale follows the picture's pixel size. The constructor takes
 * a texture from the current world, CreateResource fills it, builds the quad and keeps the size in
 * image_size, and the scaling calls multiply that size. A widget loaded before the global scale is
 * known has its scale corrected in SetShow, which relies on image_size being there already.
 */
#include "zarvoroot/common/script/base/render/BaseImageNode.h"

#include <numbers>

#include "platform/engine/World.h"
#include "platform/engine/assets/ImageFiles.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot {

BaseImageNode::BaseImageNode() : image(engine::World::current().resources().createTexture()) {
    render->setDynamicBatching(true);
    SetCull(false);
}

std::unique_ptr<BaseImageNode> BaseImageNode::hidden() {
    auto image = std::make_unique<BaseImageNode>();
    image->SetShow(false);
    return image;
}

bool BaseImageNode::CreateResource(const std::string& path, bool flip,
                                   const std::optional<std::string>& material) {
    bool ok = engine::World::current().resources().loadTexture(
        *image, path, engine::wrappedOptions(engine::TextureWrap::Clamp));
    if (ok)
        ok = QuadNode::CreateResource(material.value_or(baseConstants().spritepixelmaterial), flip, false);
    render->setTexture(engine::predefined_slot::kDiffuseTexture, image);
    image_size = engine::Vec3(image->width(), image->height(), 1);
    TransNode::SetLocalScale(*image_size * static_cast<float>(baseConstants().globalscale));
    return ok;
}

void BaseImageNode::SetLocalScale(double s) {
    _scale = s;
    TransNode::SetLocalScale(sizeOr0() * static_cast<float>(s));
}

void BaseImageNode::SetLocalRotation(std::optional<double> angle) {
    const auto a = static_cast<float>(angle.value_or(std::numbers::pi));
    TransNode::SetLocalRotation(glm::angleAxis(a, engine::Vec3(0, 0, 1)));
}

void BaseImageNode::SetLocalPosition(const engine::Vec3& pos) {
    _pos = engine::Vec3(pos.x, pos.y, 0);
    TransNode::SetLocalPosition(*_pos);
}

void BaseImageNode::SetLayer(double layer) {
    NodeUtils::SetLayer(*this, layer);
}

std::pair<double, double> BaseImageNode::getShowSize() const {
    const double g = baseConstants().globalscale;
    const engine::Vec3 s = sizeOr0();
    return {s.x * g, s.y * g};
}

void BaseImageNode::SetShow(bool show) {
    const BaseConstants& c = baseConstants();
    // The first show after the global scale is set rescales once: a 200 x 100 picture with _scale
    // 1 and a global scale of 0.5 becomes 100 x 50.
    if (c.globalscale_set && show && !_scale_updated) {
        // Without a picture the show request is dropped and the flag stays false, so a later show
        // still does the rescaling.
        if (!image_size) return;
        TransNode::SetLocalScale(*image_size * static_cast<float>(_scale * c.globalscale));
        _scale_updated = true;
    }
    RenderNode::SetShow(show);
}

}  // namespace zarvoroot
