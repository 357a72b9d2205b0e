/*
 * Runs one patch's animation, either growing in with a callback at the end or settling at rest.
 * isAni gates update and is cleared by the first animation end, after which the patch costs no
 * more animation work.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Grass/Grass.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"

namespace zarvoroot {

Grass::Grass() {
    layer = makeSpineWidget(UIGlobal::banner, UIGlobal::layer_num::L_N_GRASS, this);
    layer->SetShow(false);
}

void Grass::setPosition(const engine::Vec3& p) {
    layer->SetLocalPosition(p);
}

void Grass::show(std::optional<int64_t> aniType, std::function<void(const BoardPosPtr&)> done) {
    if (aniType == GameConstants::GrassAniType::Show) {
        isAni = true;
        layer->startAnimation("newplay_show_glass", false, 0);
        callback = std::move(done);
        return;
    }
    layer->startAnimation("newplay_static_glass", false, 0);
    // Applies the resting pose now instead of at the next update.
    layer->updateAnimation(0.001);
}

void Grass::animationFinish(const std::string&) {
    isAni = false;
    if (!callback) return;
    // Emptied before the call, so the end is reported once and the patch no longer counts as busy
    // while its receiver runs.
    auto done = std::move(callback);
    callback = nullptr;
    done(pos);
}

void Grass::update(double def) {
    if (isAni) layer->updateAnimation(def);
}

void Grass::clear() {
    layer->SetShow(false);
}

}  // namespace zarvoroot
