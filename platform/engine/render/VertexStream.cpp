/*
 * Packs vertices into one flat array of half floats, in which each vertex takes up stride_
 * consecutive values. Declaring attributes sets the layout, and set and get find a value from the
 * vertex number, the stride and the attribute's offset. Changed ranges are only listed, apart from
 * the data.
 */
#include "platform/engine/render/VertexStream.h"

#include <algorithm>

#include <glm/gtc/packing.hpp>

namespace engine {

// For example, 0.1 comes back as about 0.099976.
float halfRounded(float v) {
    return glm::unpackHalf1x16(glm::packHalf1x16(v));
}

int VertexStream::declare(const std::string& name, int components) {
    components = std::clamp(components, 1, 4);
    // The stride so far is the new attribute's offset: 3 components and then 2 give offsets 0 and
    // 3 and a stride of 5.
    attributes_.push_back({name, components, stride_});
    // Existing vertices get the new attribute as zeros.
    const size_t count = vertexCount();
    // The vertex count above and this old stride must be taken before stride_ grows, because
    // vertexCount() divides by it.
    const int oldStride = stride_;
    stride_ += components;
    if (count) {
        std::vector<uint16_t> grown(count * stride_, glm::packHalf1x16(0.0f));
        for (size_t v = 0; v < count; ++v)
            std::copy_n(halves_.begin() + v * oldStride, oldStride, grown.begin() + v * stride_);
        halves_ = std::move(grown);
    }
    return static_cast<int>(attributes_.size()) - 1;
}

int VertexStream::attributeIndex(const std::string& name) const {
    for (size_t i = 0; i < attributes_.size(); ++i)
        if (attributes_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Discards earlier values and makes the vertices exist at once: vertexCount() is then `count`, and
// append() adds after them.
void VertexStream::reserve(size_t count) {
    halves_.assign(count * stride_, glm::packHalf1x16(0.0f));
}

// Needs a declared attribute first, since with a stride of 0 there is no vertex to number.
size_t VertexStream::append() {
    halves_.resize(halves_.size() + stride_, glm::packHalf1x16(0.0f));
    return vertexCount() - 1;
}

void VertexStream::set(int attribute, size_t vertex, std::initializer_list<float> values) {
    Vec4 v(0.0f);
    int i = 0;
    for (float f : values) {
        if (i == 4) break;
        v[i++] = f;
    }
    set(attribute, vertex, v);
}

void VertexStream::set(int attribute, size_t vertex, const Vec4& v) {
    if (attribute < 0 || attribute >= static_cast<int>(attributes_.size()) || vertex >= vertexCount()) return;
    const VertexAttribute& a = attributes_[attribute];
    // With stride 5 and offset 3, component 1 of vertex 2 is at 2 * 5 + 3 + 1 = 14.
    for (int c = 0; c < a.components; ++c) halves_[vertex * stride_ + a.offset + c] = glm::packHalf1x16(v[c]);
}

Vec4 VertexStream::get(int attribute, size_t vertex) const {
    Vec4 v(0.0f);
    if (attribute < 0 || attribute >= static_cast<int>(attributes_.size()) || vertex >= vertexCount())
        return v;
    const VertexAttribute& a = attributes_[attribute];
    for (int c = 0; c < a.components; ++c)
        v[c] = glm::unpackHalf1x16(halves_[vertex * stride_ + a.offset + c]);
    return v;
}

std::vector<float> VertexStream::floats() const {
    std::vector<float> out(halves_.size());
    std::transform(halves_.begin(), halves_.end(), out.begin(),
                   [](uint16_t h) { return glm::unpackHalf1x16(h); });
    return out;
}

// Ranges are kept as given, neither merged nor checked against the vertex count.
void VertexStream::markChanged(size_t first, size_t count) {
    changes_.push_back({first, count});
}

}  // namespace engine
