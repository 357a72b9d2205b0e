/*
 * Drives the cameras of a frame and keeps what they need: scripts, material programs, post effects
 * and a chain of targets per camera. renderFrame picks and orders the cameras, and runCamera
 * passes a camera's picture through its effects. Their scripts draw render objects, which leads
 * back into draw; that needs a current target, logs the call and runs the material's program if it
 * has one. Scripts and programs are keyed by canonical path, so storing and finding must normalise
 * in the same way.
 */
#include "platform/engine/render/Renderer.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/engine/render/OverlayPrograms.h"

namespace engine {

namespace {

bool hasScheme(const std::string& p) {
    auto colon = p.find(':');
    // The colon must come before the first slash: "comm:script/x" has a scheme, "a/b:c" has none.
    // A missing slash is npos, which is greater than any colon position.
    return colon != std::string::npos && p.find('/') > colon;
}

// The engine's copy: the diffuse texture's pixels scaled onto the target.
void blit(const RenderObject& object, FrameTarget& target) {
    const SlotValue* v = object.value(RenderObject::kDiffuseTexture);
    const Texture* const* t = v ? std::get_if<const Texture*>(v) : nullptr;
    if (t && *t)
        target.pixels().copyFrom((*t)->image());
    else
        target.pixels().fill({});
}

}  // namespace

Renderer::Renderer(World& world) : world_(world) {
    programs_[canonicalPath(kBlitMaterial)] = blit;
    installOverlayPrograms(*this);
}

Renderer::~Renderer() = default;

Log& Renderer::log() {
    return world_.log();
}

std::string Renderer::canonicalPath(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    size_t start = 0;
    if (hasScheme(path)) {
        auto colon = path.find(':');
        out = path.substr(0, colon + 1);
        start = colon + 1;
        while (start < path.size() && path[start] == '/') ++start;
    }
    for (size_t i = start; i < path.size(); ++i) {
        if (path[i] == '/' && !out.empty() && out.back() == '/') continue;
        out += path[i];
    }
    return out;
}

std::string Renderer::withoutExtension(const std::string& path) {
    auto slash = path.find_last_of("/:");
    auto dot = path.find_last_of('.');
    // A dot before the last slash or colon belongs to a folder, so "comm:v1.2/blur" stays whole
    // while "comm:script/blur.x" loses ".x".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

// Tries the cheap comparisons first and then the places on disk, which lets a scheme path match a
// plain path to the same file. A scheme path that does not resolve matches nothing at that stage.
bool Renderer::samePath(const std::string& a, const std::string& b) const {
    if (a == b) return true;
    std::string ca = canonicalPath(a), cb = canonicalPath(b);
    if (ca == cb) return true;
    auto disk = [&](const std::string& p) -> std::optional<std::filesystem::path> {
        if (hasScheme(p)) return world_.files().resolve(p);
        return std::filesystem::path(p).lexically_normal();
    };
    auto da = disk(ca), db = disk(cb);
    return da && db && *da == *db;
}

void Renderer::registerScript(const std::string& path, ScriptFactory factory) {
    // The extension is not part of the key, so a script is found with or without one; registering
    // the path again replaces the factory.
    scripts_[canonicalPath(withoutExtension(path))] = std::move(factory);
}

bool Renderer::hasScript(const std::string& path) const {
    return scripts_.count(canonicalPath(withoutExtension(path))) != 0;
}

std::unique_ptr<PostEffectScript> Renderer::makeScript(const std::string& path) const {
    auto it = scripts_.find(canonicalPath(withoutExtension(path)));
    return it == scripts_.end() ? nullptr : it->second();
}

PostEffectEntity* Renderer::createPostEffect() {
    effects_.push_back(std::make_unique<PostEffectEntity>(*this, nextObjectId()));
    return effects_.back().get();
}

void Renderer::setProgram(const std::string& material, Program program) {
    programs_[canonicalPath(material)] = std::move(program);
}

Vec2 Renderer::viewSize() const {
    return world_.windowSize();
}

Renderer::CameraChain& Renderer::chain(const CameraComponent& camera) {
    // Keyed by the camera's address. The targets are made on first use, at the resolution the
    // camera has then.
    CameraChain& c = chains_[&camera];
    if (!c.original) {
        const std::string name = "camera " + std::to_string(nextObjectId());
        c.original =
            std::make_unique<FrameTarget>(*this, name + " original", SwapMark::Unique, camera.resolution());
        c.ping = std::make_unique<FrameTarget>(*this, name + " A", SwapMark::A, camera.resolution());
        c.pong = std::make_unique<FrameTarget>(*this, name + " B", SwapMark::B, camera.resolution());
        // Until effects have run, the result is the camera's own picture.
        c.result = c.original.get();
    }
    return c;
}

FrameTarget& Renderer::cameraImage(const CameraComponent& camera) {
    return *chain(camera).original;
}

const FrameTarget* Renderer::cameraResult(const CameraComponent& camera) const {
    auto it = chains_.find(&camera);
    return it == chains_.end() ? nullptr : it->second.result;
}

void Renderer::runCamera(const CameraComponent& camera) {
    std::vector<PostEffectEntity*> effects;
    for (PostEffectEntity* e : camera.postEffects())
        if (e && e->created() && e->enabled()) effects.push_back(e);
    // Stable, so effects of equal order run in the sequence the camera lists them.
    std::stable_sort(
        effects.begin(), effects.end(),
        [](const PostEffectEntity* a, const PostEffectEntity* b) { return a->order() < b->order(); });
    CameraChain& c = chain(camera);
    Pipeline pipeline{this, &camera};
    FrameTarget* scene = c.original.get();
    for (size_t i = 0; i < effects.size(); ++i) {
        // Two targets take turns so that no effect reads its scene from the target it writes:
        // three effects go original to A, A to B, B to A.
        FrameTarget* output = i % 2 == 0 ? c.ping.get() : c.pong.get();
        effects[i]->process(pipeline, *c.original, *scene, *output);
        scene = output;
    }
    // With no effects to run, this is the original.
    c.result = scene;
    // A draw made after the chain is then logged as an error instead of landing in the last
    // target.
    current_ = nullptr;
}

void Renderer::renderFrame() {
    // Raised first, so draws logged below carry this frame's number.
    ++frame_;
    std::vector<const CameraComponent*> cameras;
    // Inactive cameras are left out, as are those with neither post effects nor a known render
    // target.
    for (const CameraComponent* cam : world_.cameraComponents())
        if (cam->active() && (!cam->postEffects().empty() || targets_.find(cam->renderTarget())))
            cameras.push_back(cam);
    // Lower sequence first; cameras with equal numbers keep the world's order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const CameraComponent* a, const CameraComponent* b) {
        return a->sequence() < b->sequence();
    });
    for (const CameraComponent* cam : cameras) {
        // A render target takes precedence: such a camera goes to the scene drawing, and runCamera
        // is not called for it even if it has post effects.
        if (CameraTarget* target = targets_.find(cam->renderTarget()))
            scenes_.drawCamera(*cam, *target);
        else
            runCamera(*cam);
    }
}

void Renderer::resizeView(Vec2 size) {
    for (auto& e : effects_)
        if (e->created()) e->resizeView(size);
}

void Renderer::draw(Pipeline&, const RenderObject& object) {
    if (!current_) {
        log().error("draw without a current target: " + object.material());
        return;
    }
    // Recorded before the program lookup, so a material without a CPU program still shows up in
    // the log, though no pixels change.
    drawLog_.push_back({frame_, current_->name(), object.id(), object.material(), object.values()});
    if (auto it = programs_.find(canonicalPath(object.material())); it != programs_.end())
        it->second(object, *current_);
}

Texture* Renderer::loadTexture(const std::string& path, const TextureOptions& options) {
    Resources& res = world_.resources();
    Texture* t = res.createTexture();
    res.loadTexture(*t, path, options);
    return t;
}

}  // namespace engine
