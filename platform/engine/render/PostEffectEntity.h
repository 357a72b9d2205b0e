#pragma once
// The engine's post-effect entity: loads a post-effect script by its "comm:script/..." path from the
// renderer's registry, runs its Initialize for the order number, passes it size changes and named
// parameters, and runs its Process while enabled.
#include <memory>
#include <string>

#include "platform/engine/render/PostEffectScript.h"
#include "platform/engine/render/RenderHost.h"

namespace engine {

class Renderer;

class PostEffectEntity {
  public:
    PostEffectEntity(Renderer& renderer, int id) : renderer_(renderer), id_(id), host_(renderer) {}
    PostEffectEntity(const PostEffectEntity&) = delete;
    PostEffectEntity& operator=(const PostEffectEntity&) = delete;

    int id() const { return id_; }
    void setScriptPath(const std::string& path) { scriptPath_ = path; }
    const std::string& scriptPath() const { return scriptPath_; }
    // Makes the script and runs its Initialize with the view size; false (logged) for a path no script
    // is registered under, or a second creation.
    bool createResource();
    bool created() const { return script_ != nullptr; }
    PostEffectScript* script() const { return script_.get(); }
    RenderHost& host() { return host_; }

    int order() const { return order_; }
    void setOrder(int order) { order_ = order; }
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }
    bool enabled() const { return enabled_; }

    // Sets the script's field of that name; a value of the wrong kind for it is logged and dropped.
    void setParameter(const std::string& name, const ScriptValue& value);
    // A size with no area is logged and ignored.
    void resizeView(Vec2 size);
    Vec2 viewSize() const { return size_; }
    // Runs the script's Process when created and enabled; false otherwise.
    bool process(Pipeline& pipeline, FrameTarget& original, FrameTarget& scene, FrameTarget& output);
    int processCount() const { return processed_; }

  private:
    Renderer& renderer_;
    int id_;
    RenderHost host_;
    std::string scriptPath_;
    std::unique_ptr<PostEffectScript> script_;
    int order_ = 0;
    bool enabled_ = true;
    Vec2 size_{0.0f};
    int processed_ = 0;
};

}  // namespace engine
