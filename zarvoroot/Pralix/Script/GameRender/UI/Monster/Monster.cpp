/*
 * Passes animation commands to one character's widget and its animation ends to a replaceable
 * callback.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Monster/Monster.h"

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"

namespace zarvoroot {

Monster::Monster(int64_t id, bool flip)
    : monsterId(id), spine(makeSpineWidget(UIGlobal::monster, UIGlobal::layer_num::L_N_CANDY, this)) {
    spine->SetShow(true);
    if (flip) spine->setYRotation();
    // Hands the default position to the widget, which has not been given one yet.
    setPosition(position);
}

void Monster::setPosition(const engine::Vec3& p) {
    position = p;
    spine->SetLocalPosition(p);
}

void Monster::startAniByName(const std::string& name, bool loop, double delayInterval, EndCallback callback) {
    spine->startAnimation(name, loop, delayInterval);
    // An empty callback also replaces the old one, so an animation never inherits the end callback
    // of the one before.
    cb = std::move(callback);
}

// cb is left in place; only startAniByName replaces it.
void Monster::endAni() {
    spine->ClearAnimation();
}

void Monster::update(double dt) {
    spine->updateAnimation(dt);
}

void Monster::animationFinish(const std::string& name) {
    // The callback may start the next animation and replace itself.
    if (EndCallback done = cb) done(name);
}

}  // namespace zarvoroot
