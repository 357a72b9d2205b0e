#pragma once
// The engine's math facility: vectors, matrices, quaternions, boxes and rects over GLM.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

using Vec1 = glm::vec1;
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
using Quat = glm::quat;

using Vec2Array = std::vector<Vec2>;
using Vec3Array = std::vector<Vec3>;
using Vec4Array = std::vector<Vec4>;

// Axis-aligned box.
struct Aabb {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 halfExtents() const { return (max - min) * 0.5f; }
    bool contains(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
};

// Rectangle given by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(const Vec2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

}  // namespace engine
