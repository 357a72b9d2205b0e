/*
 * Turns a slot value into one line of text by visiting whichever type the variant holds. Vectors
 * and the elements of arrays share put, while a matrix is only named, not printed.
 */
#include "platform/engine/render/SlotValue.h"

#include <sstream>

#include "platform/engine/render/Texture.h"

namespace engine {

namespace {

template <int N>
void put(std::ostringstream& o, const glm::vec<N, float>& v) {
    o << '(';
    for (int i = 0; i < N; ++i) o << (i ? "," : "") << v[i];
    o << ')';
}

}  // namespace

std::string describe(const SlotValue& v) {
    std::ostringstream o;
    std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, const Texture*>) {
                // A null texture pointer is valid here and gives "texture none".
                o << "texture " << (x ? x->path() : std::string("none"));
            } else if constexpr (std::is_same_v<T, Mat4>) {
                o << "mat4";
            } else if constexpr (std::is_same_v<T, Vec2Array> || std::is_same_v<T, Vec4Array>) {
                // Elements follow each other without a separator, so two Vec2 print as
                // "[(0,1)(2,3)]".
                o << '[';
                for (const auto& e : x) put(o, e);
                o << ']';
            } else {
                put(o, x);
            }
        },
        v);
    return o.str();
}

}  // namespace engine
