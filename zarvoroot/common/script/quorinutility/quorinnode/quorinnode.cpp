/*
 * Makes the node package's objects by name from a table built once, on the first call of registry.
 * Each row pairs a name with a factory that holds its constructor arguments, so building the table
 * makes no object. make scans the table and runs the matching factory; create calls make and keeps
 * the result only if it is a scene node.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/quorinnode.h"

#include "zarvoroot/common/script/quorinutility/quorinnode/BlendshapeNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CircleNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/LightNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/MeshNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/ModelNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PointNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PostEffect.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/QuadNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/SDFTextNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/SpineNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TextNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/asyncparticle/AsyncParticleNode.h"

namespace zarvoroot::quorinnode {

namespace {

template <class T, class... Args>
std::pair<std::string, Factory> entry(const char* name, Args... args) {
    // The arguments are captured by value and passed again on each call, so one factory can make
    // many objects. T must derive from VirtualNode or be PostEffect, or its pointer would not
    // convert to Made.
    return {name, [args...]() -> Made { return std::make_unique<T>(args...); }};
}

}  // namespace

const std::vector<std::pair<std::string, Factory>>& registry() {
    static const std::vector<std::pair<std::string, Factory>> table = {
        entry<VirtualNode>("VirtualNode"),
        entry<RenderNode>("RenderNode"),
        entry<MeshNode>("MeshNode"),
        entry<LightNode>("LightNode", engine::LightKind::Directional),
        entry<PointNode>("PointNode"),
        entry<CircleNode>("CircleNode"),
        entry<QuadNode>("QuadNode"),
        entry<ModelNode>("ModelNode"),
        entry<TransNode>("TransNode"),
        entry<CameraNode>("CameraNode"),
        entry<AsyncParticleNode>("ParticleNode"),
        entry<SpineNode>("SpineNode"),
        entry<PostEffect>("PostEffect"),
        entry<BlendshapeNode>("BlendshapeNode"),
        entry<TextNode>("TextNode", ""),
        entry<SDFTextNode>("SDFTextNode", ""),
    };
    return table;
}

std::optional<Made> make(const std::string& name) {
    // The scan stops at the first match, so names must stay unique. A name need not equal its
    // class: "ParticleNode" makes an AsyncParticleNode.
    for (const auto& [n, factory] : registry())
        if (n == name) return factory();
    return std::nullopt;
}

std::unique_ptr<VirtualNode> create(const std::string& name) {
    std::optional<Made> made = make(name);
    if (!made) return nullptr;
    // For "PostEffect" the wrapper has already been made by now; it is destroyed with made and the
    // caller gets nullptr.
    if (auto* node = std::get_if<std::unique_ptr<VirtualNode>>(&*made)) return std::move(*node);
    return nullptr;
}

}  // namespace zarvoroot::quorinnode
