/*
 * Steps a turntable through its four quarter animations. Each one is loaded and held still until
 * showTurnAni lets update advance it, and its end loads the following one.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/GameTip/GameTipTurntable.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"

namespace zarvoroot {

GameTipTurntable::GameTipTurntable(const engine::Vec3& p, int64_t turnType)
    : obj(makeSpineWidget(UIGlobal::banner, UIGlobal::layer_num::L_N_TURNTABLE, this)), type(turnType) {
    obj->SetShow(true);
    obj->SetLocalPosition(p);
    showNextPart();
}

void GameTipTurntable::showNextPart() {
    // No step yet, or step 4, gives 1; otherwise 1 becomes 2, and so on.
    step = !step || *step >= 4 ? 1 : *step + 1;
    const std::string direction = type == GameConstants::turntabletype::CLOCKWISE ? "up_" : "down_";
    obj->startAnimation("newplay_rots_" + direction + std::to_string(*step), false, 0);
    // This tiny advance applies the first pose, since update leaves the widget alone while showAni
    // is false.
    obj->updateAnimation(0.0001);
    showAni = false;
}

void GameTipTurntable::update(double def) {
    if (showAni && obj->isshow) obj->updateAnimation(def);
}

void GameTipTurntable::animationFinish(const std::string&) {
    showNextPart();
}

void GameTipTurntable::hide() {
    obj->SetShow(false);
}

}  // namespace zarvoroot
