/*
 * Builds the quad's corners and the indices that join them, which rely on the same corner order.
 */
#include "platform/engine/render/EngineQuad.h"

namespace engine {

VertexStream quadVertices(bool flip, bool flat) {
    VertexStream s;
    int pos = s.declare(vertex_attribute::kPosition, 4);
    int uv = s.declare(vertex_attribute::kTexCoord0, 2);
    s.reserve(4);
    const float xs[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
    const float ys[4] = {0.5f, -0.5f, 0.5f, -0.5f};
    for (size_t i = 0; i < 4; ++i) {
        s.set(pos, i, flat ? Vec4(xs[i], 0, ys[i], 1) : Vec4(xs[i], ys[i], 0, 1));
        // The top edge has v = 0; with flip it gets 1 and the bottom edge 0.
        float v = ys[i] > 0 ? 0.0f : 1.0f;
        s.set(uv, i, {xs[i] > 0 ? 1.0f : 0.0f, flip ? 1.0f - v : v});
    }
    return s;
}

IndexStream quadIndices() {
    return {{0, 1, 2, 2, 1, 3}};
}

}  // namespace engine
