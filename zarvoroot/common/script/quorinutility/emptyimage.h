#pragma once
// The empty image: one 4 by 1 texture of fully transparent black pixels, shown where a sequence has
// nothing to show. Made on first use in each world.
#include "platform/engine/render/Texture.h"

namespace zarvoroot::emptyimage {

// Makes the image of the current world, unless it exists.
void Initialize();
// The image of the current world, made now if need be.
engine::Texture* GetImage();

}  // namespace zarvoroot::emptyimage
