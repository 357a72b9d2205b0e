#include "zarvoroot/common/script/quorinutility/quorinnode/quorinnode.h"

#include "zarvoroot/common/script/quorinutility/quorinnode/BlendshapeNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CircleNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/LightNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/MeshNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/ModelNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PointNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/QuadNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/SDFTextNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/SpineNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TextNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/asyncparticle/AsyncParticleNode.h"

namespace zarvoroot::quorinnode {

namespace {

template <class T>
std::pair<std::string, Factory> entry(const char* name) {
    return {name, [] { return std::make_unique<T>(); }};
}

}  // namespace

const std::vector<std::pair<std::string, Factory>>& registry() {
    static const std::vector<std::pair<std::string, Factory>> table = {
        entry<VirtualNode>("VirtualNode"),
        entry<RenderNode>("RenderNode"),
        entry<MeshNode>("MeshNode"),
        {"LightNode", [] { return std::make_unique<LightNode>(engine::LightKind::Directional); }},
        entry<PointNode>("PointNode"),
        entry<CircleNode>("CircleNode"),
        entry<QuadNode>("QuadNode"),
        entry<ModelNode>("ModelNode"),
        entry<TransNode>("TransNode"),
        entry<CameraNode>("CameraNode"),
        entry<SpineNode>("SpineNode"),
        entry<BlendshapeNode>("BlendshapeNode"),
        {"TextNode", [] { return std::make_unique<TextNode>(""); }},
        {"SDFTextNode", [] { return std::make_unique<SDFTextNode>(""); }},
        entry<AsyncParticleNode>("ParticleNode"),
    };
    return table;
}

std::unique_ptr<VirtualNode> create(const std::string& name) {
    for (const auto& [n, factory] : registry())
        if (n == name) return factory();
    return nullptr;
}

}  // namespace zarvoroot::quorinnode
