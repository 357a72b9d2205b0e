/*
 * Guards a post-effect script's life: createResource must succeed before parameters are accepted
 * or process does anything. Failures go to the renderer's log and leave the entity usable.
 */
#include "platform/engine/render/PostEffectEntity.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

bool PostEffectEntity::createResource() {
    if (script_) {
        renderer_.log().error("post effect already created: " + scriptPath_);
        return false;
    }
    script_ = renderer_.makeScript(scriptPath_);
    if (!script_) {
        renderer_.log().error("post effect script not found: " + scriptPath_);
        return false;
    }
    size_ = renderer_.viewSize();
    // Replaces an order given through setOrder earlier, just as the view size above replaces one
    // from resizeView.
    order_ = script_->Initialize(host_, size_);
    return true;
}

void PostEffectEntity::setParameter(const std::string& name, const ScriptValue& value) {
    if (!script_) {
        renderer_.log().error("post effect parameter " + name + " set before the script was loaded");
        return;
    }
    if (!script_->SetField(name, value))
        renderer_.log().error("post effect parameter " + name + " of a kind its script does not take");
}

void PostEffectEntity::resizeView(Vec2 size) {
    // Written as what must hold, so NaN fails as well; sizes under 1 in either direction are
    // refused.
    if (!(size.x >= 1 && size.y >= 1 && std::isfinite(size.x) && std::isfinite(size.y))) {
        renderer_.log().error("post effect view size ignored: " + std::to_string(size.x) + " by " +
                              std::to_string(size.y));
        return;
    }
    size_ = size;
    if (script_) script_->Resizeview(size);
}

bool PostEffectEntity::process(Pipeline& pipeline, FrameTarget& original, FrameTarget& scene,
                               FrameTarget& output) {
    // On false the output target has not been touched and the call is not counted.
    if (!script_ || !enabled_) return false;
    ++processed_;
    script_->Process(pipeline, original, scene, output);
    return true;
}

}  // namespace engine
