/*
 * Turns a package description into running trees. LoadConfig reads and checks the JSON, has the
 * installed loader make each tree for the shared target_, puts the post effects on the camera and
 * only then runs the init passes. Any refusal after the world is found goes through fail, which
 * logs and releases what was loaded so far, so a package is loaded whole or not at all. Initialize
 * and setTreeLoader have to come first, and Update does nothing until a load succeeds.
 */
#include "platform/host/effect/FaceEffectModule.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonNesting.h"
#include "platform/engine/World.h"

namespace host {

namespace {

// Null without a world, so fail can still clean up and return when there is nowhere to log.
engine::Log* log() {
    auto* w = engine::World::currentOrNull();
    return w ? &w->log() : nullptr;
}

// A tree path as the package names it: with a scheme as it stands, otherwise beside the package.
std::string besidePackage(const std::string& package, const std::string& path) {
    // Any colon counts as a scheme, wherever it stands in the path.
    if (path.find(':') != std::string::npos) return path;
    // The colon is searched for too, so a package right behind its scheme works: "docs:pkg.json"
    // with "tree.json" gives "docs:tree.json", and "docs:effect/pkg.json" gives
    // "docs:effect/tree.json".
    const auto slash = package.find_last_of("/:");
    return slash == std::string::npos ? path : package.substr(0, slash + 1) + path;
}

}  // namespace

void FaceEffectModule::OnResizeView(int width, int height) {
    width_ = width;
    height_ = height;
}

bool FaceEffectModule::fail(const std::string& why) {
    if (auto* l = log()) l->error("face effect: " + why);
    ReleaseResource();
    return false;
}

bool FaceEffectModule::LoadConfig(const std::string& path) {
    // The previous package goes first, even when the new one then fails to load.
    ReleaseResource();
    auto* world = engine::World::currentOrNull();
    if (!world) return false;
    if (!loader_) return fail("no tree loader");
    auto text = world->files().read(path);
    if (!text) return fail("package not found: " + path);
    if (engine::jsonNestsDeeperThan(*text, engine::kMaxJsonDepth)) {
        return fail("package nests deeper than " + std::to_string(engine::kMaxJsonDepth) +
                    " levels: " + path);
    }
    // Parsing without exceptions turns malformed text into a discarded value, which is no object
    // and so ends in the refusal below.
    const auto package = nlohmann::json::parse(*text, nullptr, false);
    const auto trees = package.is_object() ? package.find("trees") : package.end();
    if (!package.is_object() || trees == package.end() || !trees->is_array()) {
        return fail("not an effect package: " + path);
    }
    // A list past its bound is refused before anything of it loads.
    const auto effects = package.find("posteffects");
    if (trees->size() > kMaxTrees) {
        return fail("package lists " + std::to_string(trees->size()) + " trees, more than " +
                    std::to_string(kMaxTrees) + ": " + path);
    }
    // A value that is not a list passes here and is refused by attachPostEffects.
    if (effects != package.end() && effects->is_array() && effects->size() > kMaxPostEffects) {
        return fail("package lists " + std::to_string(effects->size()) + " post effects, more than " +
                    std::to_string(kMaxPostEffects) + ": " + path);
    }
    for (const auto& entry : *trees) {
        if (!entry.is_string()) return fail("tree path is not a text in " + path);
        const std::string treePath = besidePackage(path, entry.get<std::string>());
        auto description = world->files().read(treePath);
        if (!description) return fail("tree not found: " + treePath);
        auto tree = loader_(*description, target_);
        if (!tree) return fail("tree not loaded: " + treePath);
        trees_.push_back(std::move(tree));
    }
    if (!attachPostEffects(path, package)) return false;
    // Init waits until every tree and post effect is in place, so no tree of a refused package
    // runs its init pass.
    for (auto& t : trees_) t->init();
    loaded_ = true;
    return true;
}

bool FaceEffectModule::attachPostEffects(const std::string& path, const nlohmann::json& package) {
    const auto effects = package.find("posteffects");
    if (effects == package.end()) return true;
    if (!effects->is_array()) return fail("post effects are not a list in " + path);
    // An empty list needs no camera.
    if (!camera_ && !effects->empty()) return fail("no camera for the post effects of " + path);
    auto& renderer = engine::World::current().renderer();
    for (const auto& entry : *effects) {
        if (!entry.is_string()) return fail("post effect path is not a text in " + path);
        engine::PostEffectEntity* effect = renderer.createPostEffect();
        effect->setScriptPath(entry.get<std::string>());
        if (!effect->createResource()) return fail("post effect not loaded: " + effect->scriptPath());
        camera_->attachPostEffect(effect);
        postEffects_.push_back(effect);
    }
    return true;
}

void FaceEffectModule::Update(double timespan, engine::CameraComponent* camera) {
    if (!loaded_) return;
    for (auto& t : trees_) t->tick(timespan, camera);
}

void FaceEffectModule::ResetTrees() {
    for (auto& t : trees_) t->reset();
}

void FaceEffectModule::ReleaseResource() {
    // Trees go before the person targets: each was made with a reference to target_ and may still
    // hold objects from it.
    trees_.clear();
    // The renderer keeps its entities; a released one is off the camera and stays disabled.
    for (engine::PostEffectEntity* effect : postEffects_) {
        // Detaching uses the current camera_, so the camera given to Initialize must stay the same
        // while a package is loaded.
        if (camera_) camera_->detachPostEffect(effect);
        effect->disable();
    }
    postEffects_.clear();
    target_.clear();
    loaded_ = false;
}

}  // namespace host
