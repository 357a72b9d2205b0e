#pragma once
// The denoise effect: one full-screen quad in layer 1 of the render queue whose material smooths the
// picture drawn so far from each pixel's 3 by 3 neighbourhood; the effect supplies the quad, its layer
// and the neighbourhood offsets, and switches it on and off.
#include <memory>

#include "zarvoroot/common/script/quorinutility/quorinnode/QuadNode.h"

namespace zarvoroot {

class renderqueue;

class denoise {
  public:
    static constexpr const char* kMaterial = "comm:documents/material/denoise.material";
    static constexpr const char* kWidthOffset = "UNIFORM_WIDTH_OFFSET";
    static constexpr const char* kHeightOffset = "UNIFORM_HEIGHT_OFFSET";
    static constexpr const char* kOffsets = "UNIFORM_OFFSETS";

    // Builds the quad in layer 1 of the queue, sampling layer 0's picture, and switches it on.
    void Initialize(renderqueue& queue);
    // Show or hide the quad without changing the on/off state.
    void TurnOn();
    void TurnOff();
    // Flips between on and off and logs the new state.
    void Switch();

    std::unique_ptr<QuadNode> node;
    engine::Vec2 resolution{0.0f};
    float width = 0, height = 0;
    float wOffset = 0, hOffset = 0;
    // Rows from +h down to -h, each from left to right.
    engine::Vec2Array offsets;
    int turnUp = 0;
};

}  // namespace zarvoroot
