#pragma once
// The engine's standard quad: four corners, 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right, one
// unit wide and high around the origin (a node scaled (w, h) covers w by h pixels under the main camera),
// drawn as two triangles sharing the diagonal from corner 1 to corner 2.
#include "platform/engine/render/VertexStream.h"

namespace engine {

// Positions (x, y, 0, 1), or (x, 0, y, 1) when flat; texture coordinates with v = 0 at the top, turned
// over when flip.
VertexStream quadVertices(bool flip, bool flat);
IndexStream quadIndices();

}  // namespace engine
