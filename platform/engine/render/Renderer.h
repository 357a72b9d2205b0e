#pragma once
// The stand-in renderer of post effects: the registry of post-effect script classes by path, the
// post-effect entities, the per-camera chain of effects run each frame in ascending order number over
// ping-pong targets, and the log of every draw. Materials are recorded only, except those given a CPU
// program (the engine's copy material has one), which really write the current target's pixels.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/CameraTarget.h"
#include "platform/engine/render/FrameTarget.h"
#include "platform/engine/render/PostEffectEntity.h"
#include "platform/engine/render/PostEffectScript.h"
#include "platform/engine/render/RenderObject.h"
#include "platform/engine/render/ScenePass.h"

namespace engine {

class World;
class Log;
class CameraComponent;

// One draw: where it went, what drew it and the slot values it drew with.
struct DrawRecord {
    uint64_t frame = 0;
    std::string target;
    int object = 0;
    std::string material;
    std::map<std::string, SlotValue> values;
};

class Renderer {
  public:
    static constexpr float kMaxTargetSide = 4096;
    // The engine's copy material: draws its diffuse texture over the whole target.
    static constexpr const char* kBlitMaterial = "comm:documents/material/imageblit.material";

    using ScriptFactory = std::function<std::unique_ptr<PostEffectScript>()>;
    using Program = std::function<void(const RenderObject&, FrameTarget&)>;

    explicit Renderer(World& world);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Script classes by path; the script file's extension is not part of the name.
    void registerScript(const std::string& path, ScriptFactory factory);
    bool hasScript(const std::string& path) const;
    std::unique_ptr<PostEffectScript> makeScript(const std::string& path) const;

    PostEffectEntity* createPostEffect();
    const std::vector<std::unique_ptr<PostEffectEntity>>& postEffects() const { return effects_; }

    void setProgram(const std::string& material, Program program);

    // The camera's own image before any post effect (tests fill its pixels), and its image after them.
    FrameTarget& cameraImage(const CameraComponent& camera);
    const FrameTarget* cameraResult(const CameraComponent& camera) const;
    // Runs every active camera in ascending sequence: one with a target of its own draws its objects
    // and then its post effects into it; any other runs its post effects over its own image.
    void renderFrame();
    // The render targets cameras draw into.
    CameraTargets& targets() { return targets_; }
    // Runs one camera's enabled post effects in ascending order number over its ping-pong targets.
    void runCamera(const CameraComponent& camera);
    // Tells every created post effect of a new view size.
    void resizeView(Vec2 size);
    Vec2 viewSize() const;

    void draw(Pipeline& pipeline, const RenderObject& object);
    void setCurrentTarget(FrameTarget* t) { current_ = t; }
    FrameTarget* currentTarget() const { return current_; }
    const std::vector<DrawRecord>& drawLog() const { return drawLog_; }
    void clearDrawLog() { drawLog_.clear(); }
    uint64_t frame() const { return frame_; }

    Texture* loadTexture(const std::string& path, const TextureOptions& options);
    // Whether two resource paths name one file: "comm:/x" and "comm:x", "a//b" and "a/b", or a scheme
    // path and the disk path it resolves to. Letter case counts.
    bool samePath(const std::string& a, const std::string& b) const;
    // The path with the slashes after the scheme dropped and runs of slashes made one.
    static std::string canonicalPath(const std::string& path);
    static std::string withoutExtension(const std::string& path);

    Log& log();
    int nextObjectId() { return ++lastId_; }

  private:
    struct CameraChain {
        std::unique_ptr<FrameTarget> original, ping, pong;
        FrameTarget* result = nullptr;
    };
    CameraChain& chain(const CameraComponent& camera);

    World& world_;
    std::map<std::string, ScriptFactory> scripts_;
    std::vector<std::unique_ptr<PostEffectEntity>> effects_;
    std::map<std::string, Program> programs_;
    std::map<const CameraComponent*, CameraChain> chains_;
    CameraTargets targets_{*this};
    ScenePass scenes_{world_, *this};
    std::vector<DrawRecord> drawLog_;
    FrameTarget* current_ = nullptr;
    uint64_t frame_ = 0;
    int lastId_ = 0;
};

}  // namespace engine
