#include "zarvoroot/common/script/videodecet/VideoQuad.h"

#include <cmath>
#include <limits>

#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/DetectorLayers.h"

namespace zarvoroot::videoquad {

std::unique_ptr<RenderNode> makeQuad(bool flip) {
    auto node = std::make_unique<RenderNode>();
    const float v0 = flip ? 1.0f : 0.0f, v1 = flip ? 0.0f : 1.0f;
    // x, y, z, u, v of the four corners, drawn as a strip.
    node->CreateResource(kBlitMaterial, engine::RenderMode::TriangleStrip,
                         {-1, -1, 0, 0, v0, 1, -1, 0, 1, v0, -1, 1, 0, 0, v1, 1, 1, 0, 1, v1});
    putFirst(*node);
    return node;
}

void putFirst(RenderNode& node) {
    if (g_detectorlayers) g_detectorlayers->Prev(node);
}

void putBefore(RenderNode& node) {
    if (g_detectorlayers) g_detectorlayers->Before(node);
}

int pixels(float v) {
    if (!(v > 0)) return 0;
    if (v >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

}  // namespace zarvoroot::videoquad
