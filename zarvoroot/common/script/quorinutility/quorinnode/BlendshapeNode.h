#pragma once
// A mesh node with morph targets, one vertex file per target name.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene/BlendShape.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/MeshNode.h"

namespace zarvoroot {

class BlendshapeNode : public MeshNode {
  public:
    // Loads dir + name + ".mesh" for each name (no separator added) and numbers the names from 1; called
    // once, after the mesh's creation step.
    bool AttachBlendshape(const std::string& dir, const std::vector<std::string>& names);
    // One weight per morph target, in the order of the names.
    void UpdateBlendshape(const std::vector<float>& weights);
    const std::map<std::string, int>& GetNameIndexMap() const { return nameMap; }

    engine::BlendShapeComponent* blendshape = nullptr;
    std::map<std::string, int> nameMap;
};

}  // namespace zarvoroot
