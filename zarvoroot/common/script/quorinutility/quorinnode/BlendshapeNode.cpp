/*
 * Builds a morph-target component from one mesh file per name and later feeds it weights.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/BlendshapeNode.h"

#include "platform/engine/World.h"

namespace zarvoroot {

bool BlendshapeNode::AttachBlendshape(const std::string& dir, const std::vector<std::string>& names) {
    blendshape = engine::World::current().createComponent<engine::BlendShapeComponent>();
    for (size_t i = 0; i < names.size(); ++i) {
        blendshape->pushVertexFile(dir + names[i] + ".mesh", engine::BufferUsage::Static);
        // Names {"a", "b"} give a = 1 and b = 2; a repeated name keeps its last number, though its
        // file is pushed each time.
        nameMap[names[i]] = static_cast<int>(i + 1);
    }
    bool ok = blendshape->createResource();
    AttachComponent(blendshape);
    return ok;
}

void BlendshapeNode::UpdateBlendshape(const std::vector<float>& weights) {
    // Weights sent before the targets are attached are dropped.
    if (!blendshape) return;
    blendshape->setWeights(weights);
    blendshape->update();
}

}  // namespace zarvoroot
