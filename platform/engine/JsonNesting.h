#pragma once
// How deeply a JSON text from outside may nest, and the scan that tells before it is decoded.
#include <cstddef>
#include <string_view>

namespace engine {

// Deepest nesting of arrays and objects that a decoded text may hold. Far beyond any real description,
// and shallow enough that copying, writing and destroying a decoded value never runs out of stack.
inline constexpr size_t kMaxJsonDepth = 256;

// True when the text nests arrays and objects deeper than `limit`, brackets inside strings not counted.
// Reads the text once and stops at the first level too deep; the text need not be valid JSON.
bool jsonNestsDeeperThan(std::string_view text, size_t limit);

}  // namespace engine
