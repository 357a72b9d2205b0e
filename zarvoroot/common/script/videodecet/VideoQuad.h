#pragma once
// The quad that shows the camera image, the debug point renderers of the landmarks, and what the
// detectors share of the render queue.
#include <memory>
#include <string>
#include <vector>

#include "zarvoroot/common/script/quorinutility/quorinnode/PointNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/QuadNode.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace zarvoroot {

class SequenceAnimation;

namespace videoquad {
inline constexpr const char* kPointMaterial = "comm:documents/material/pointrender.material";
// The most persons the effects track, so the person lists a detector prepares.
inline constexpr size_t kMaxPersons = 3;

// A screen quad with the copy material, put into the first layer of the render queue when there is one.
std::unique_ptr<QuadNode> makeQuad(bool flip);
// Binds the picture to the quad's diffuse-texture slot.
void showPicture(RenderNode& quad, const engine::SlotTexture& picture);
// Registers the debug renderers' colour slot with the material system.
void registerPointColor();
// A debug renderer of count points in opaque green, hidden, in the first layer (or the one over it).
std::unique_ptr<PointNode> makePoints(int count, bool first = true);
// Shows face k's landmarks on renderer k while the faces have one, and hides the others.
void showFacePoints(std::vector<std::unique_ptr<PointNode>>& renders, Faces* faces, bool show);
// Puts the node into the first layer, or the layer drawn over it.
void putFirst(RenderNode& node);
void putBefore(RenderNode& node);
void putFirst(SequenceAnimation& animation);
void putBefore(SequenceAnimation& animation);
// A size in pixels as a whole number of the registry's frame size; 0 for what is no size.
int pixels(float v);
}  // namespace videoquad

}  // namespace zarvoroot
