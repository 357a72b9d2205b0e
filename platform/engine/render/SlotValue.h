#pragma once
// Values that reach a render object's parameter slots, and the values a post-effect script's fields take.
#include <string>
#include <variant>

#include "platform/math/Math.h"

namespace engine {

class Texture;

// One- to four-component vectors, arrays of two- or four-component vectors, matrices and textures.
using SlotValue = std::variant<Vec1, Vec2, Vec3, Vec4, Vec2Array, Vec4Array, Mat4, const Texture*>;

// A script field: a number, a flag, a text or an engine object.
using ScriptValue = std::variant<double, bool, std::string, SlotValue>;

// Compact text of a value, for the draw log and test messages.
std::string describe(const SlotValue& v);

}  // namespace engine
