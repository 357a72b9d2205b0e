/*
 * Stores slot values with a write count for each and forwards drawing to the renderer, which reads
 * the values back through value().
 */
#include "platform/engine/render/RenderObject.h"

#include "platform/engine/render/Renderer.h"

namespace engine {

void RenderObject::setValue(const std::string& slot, SlotValue v) {
    values_[slot] = std::move(v);
    ++writes_[slot];
}

const SlotValue* RenderObject::value(const std::string& slot) const {
    auto it = values_.find(slot);
    return it == values_.end() ? nullptr : &it->second;
}

int RenderObject::writes(const std::string& slot) const {
    auto it = writes_.find(slot);
    return it == writes_.end() ? 0 : it->second;
}

bool RenderObject::hasSlot(const std::string& slot) const {
    // The two built-in slots count as present even while value() still returns null for them.
    return slot == kDiffuseTexture || slot == kGlossinessTexture || values_.count(slot) != 0;
}

bool RenderObject::replaceStreams(std::vector<float> vertices, std::vector<uint16_t> indices) {
    // A full-screen quad has no mesh and is refused like a static one; the old streams then stay.
    if (!mesh_ || !mesh_->dynamic) return false;
    mesh_->vertices = std::move(vertices);
    mesh_->indices = std::move(indices);
    return true;
}

void RenderObject::draw(Pipeline& pipeline) {
    renderer_.draw(pipeline, *this);
}

}  // namespace engine
