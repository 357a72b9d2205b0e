#pragma once
// Vertex data as the engine keeps it: declared attributes, interleaved per vertex, supplied as 32-bit
// floats and stored as 16-bit half floats, so every value read back carries the half-float rounding.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

// Attribute names the engine knows.
namespace vertex_attribute {
inline constexpr const char* kPosition = "POSITION";
inline constexpr const char* kTexCoord0 = "TEXCOORD0";
inline constexpr const char* kColor = "COLOR";
}  // namespace vertex_attribute

struct VertexAttribute {
    std::string name;
    int components = 0;
    int offset = 0;  // in values from the start of a vertex
};

class VertexStream {
  public:
    // Declares an attribute of 1 to 4 components after the earlier ones; gives its index.
    int declare(const std::string& name, int components);
    // The attribute's index, or -1.
    int attributeIndex(const std::string& name) const;
    const std::vector<VertexAttribute>& attributes() const { return attributes_; }
    int stride() const { return stride_; }

    // Room for `count` vertices, every value 0.
    void reserve(size_t count);
    // Appends one vertex of zeros; gives its number.
    size_t append();
    size_t vertexCount() const { return stride_ ? halves_.size() / stride_ : 0; }

    // Writes the attribute of one vertex; missing components are 0, extra ones dropped. Out-of-range
    // vertices or attributes are ignored.
    void set(int attribute, size_t vertex, std::initializer_list<float> values);
    void set(int attribute, size_t vertex, const Vec4& v);
    // The attribute of one vertex as stored, padded with zeros to four components.
    Vec4 get(int attribute, size_t vertex) const;
    // Every stored value, decoded, in memory order.
    std::vector<float> floats() const;
    const std::vector<uint16_t>& halves() const { return halves_; }

    // Records that vertices [first, first + count) changed since the last upload.
    void markChanged(size_t first, size_t count);
    struct Range {
        size_t first = 0, count = 0;
    };
    const std::vector<Range>& changes() const { return changes_; }

  private:
    std::vector<VertexAttribute> attributes_;
    int stride_ = 0;
    std::vector<uint16_t> halves_;
    std::vector<Range> changes_;
};

// 16-bit indices.
struct IndexStream {
    std::vector<uint16_t> values;
};

// The float a value becomes once stored as a half float.
float halfRounded(float v);

}  // namespace engine
