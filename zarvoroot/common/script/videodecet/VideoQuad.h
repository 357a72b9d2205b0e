#pragma once
// The quad that shows the camera image, with the copy material, and the detectors' shared defaults.
#include <memory>
#include <string>

#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

namespace zarvoroot {

namespace videoquad {
inline constexpr const char* kBlitMaterial = "comm:documents/material/imageblit.material";
inline constexpr const char* kDiffuseSlot = "DIFFUSE_TEXTURE";
// The most persons the effects track, so the person lists a detector prepares.
inline constexpr size_t kMaxPersons = 3;

// A screen quad with the copy material (texture coordinates flipped vertically when asked), put into
// the first layer of the render queue when there is one.
std::unique_ptr<RenderNode> makeQuad(bool flip);
// Puts the node into the first layer, or the layer drawn over it.
void putFirst(RenderNode& node);
void putBefore(RenderNode& node);
// A size in pixels as a whole number of the registry's frame size; 0 for what is no size.
int pixels(float v);
}  // namespace videoquad

}  // namespace zarvoroot
