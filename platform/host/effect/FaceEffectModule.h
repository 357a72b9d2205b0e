#pragma once
// The face-effect module: loads an effect package (a JSON description naming its behaviour-tree
// files), drives its trees every frame and gives every detected person a target object.
//
// Package description: {"trees": ["docs:effect/tree.json", ...], "posteffects": ["comm:script/...", ...]};
// a tree path without a scheme is taken beside the description. The optional post effects are script
// paths the renderer knows; they go on the module's camera while the package is loaded. A package that
// nests deeper than the engine's JSON bound, or lists more trees or post effects than the bounds below, is
// refused.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/host/effect/EffectFactories.h"
#include "platform/host/effect/EffectTarget.h"
#include "platform/host/effect/PostureEstimator.h"
#include "platform/host/effect/TreeProgram.h"

namespace engine {
class CameraComponent;
class PostEffectEntity;
}  // namespace engine

namespace host {

class FaceEffectModule {
  public:
    // The most trees and post effects a package may list; a real effect lists a few of each.
    static constexpr size_t kMaxTrees = 64;
    static constexpr size_t kMaxPostEffects = 16;

    FaceEffectModule() : target_(factories_, estimator_) {}

    void Initialize(engine::CameraComponent* camera) { camera_ = camera; }
    void OnResizeView(int width, int height);
    // True exactly when the package and all its trees loaded and ran their init pass.
    bool LoadConfig(const std::string& path);
    // Ticks every tree of a loaded package.
    void Update(double timespan, engine::CameraComponent* camera);
    // The reset pass of every tree, for the memory composites to start again.
    void ResetTrees();
    // Drops the package's trees, its post effects and the person targets with everything they loaded.
    void ReleaseResource();

    // Before LoadConfig: how trees and loaded objects are made.
    void setTreeLoader(TreeLoader loader) { loader_ = std::move(loader); }
    EffectFactories& factories() { return factories_; }

    bool loaded() const { return loaded_; }
    size_t treeCount() const { return trees_.size(); }
    const std::vector<std::unique_ptr<TreeProgram>>& trees() const { return trees_; }
    EffectTarget& target() { return target_; }
    PostureEstimator& postureEstimator() { return estimator_; }
    engine::CameraComponent* camera() const { return camera_; }
    // The loaded package's post effects, as it lists them.
    const std::vector<engine::PostEffectEntity*>& postEffects() const { return postEffects_; }
    int viewWidth() const { return width_; }
    int viewHeight() const { return height_; }
    int maxPersons() const { return EffectTarget::kMaxPersons; }

  private:
    bool fail(const std::string& why);
    bool attachPostEffects(const std::string& path, const nlohmann::json& package);

    EffectFactories factories_;
    PostureEstimator estimator_;
    EffectTarget target_;
    TreeLoader loader_;
    std::vector<std::unique_ptr<TreeProgram>> trees_;
    std::vector<engine::PostEffectEntity*> postEffects_;
    engine::CameraComponent* camera_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool loaded_ = false;
};

}  // namespace host
