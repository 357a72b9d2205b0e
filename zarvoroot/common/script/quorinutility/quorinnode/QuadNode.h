#pragma once
// A render node drawing a rectangle: a textured picture or a full-screen material, plain, subdivided
// into a grid, or with its material given as definition text.
#include <string>

#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

namespace zarvoroot {

class QuadNode : public RenderNode {
  public:
    QuadNode() = default;

    // The engine's quad (flip turns the texture's vertical direction over, flat lays it in y = 0).
    bool CreateResource(const std::string& materialpath, bool flip = false, bool flat = false);
    // A quad of splitw columns by splith rows of cells.
    bool CreateResourceSplited(const std::string& materialpath, bool flip, bool flat, int splitw, int splith);
    bool CreateResourceByMaterialBuffer(const std::string& material_buffer, bool flip = false,
                                        bool flat = false);

    using RenderNode::CreateResource;
};

}  // namespace zarvoroot
