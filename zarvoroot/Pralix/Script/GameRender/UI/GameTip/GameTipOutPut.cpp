/*
 * Wraps one looping arrow widget that is built hidden and reused: showTip moves it and restarts
 * its loop.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/GameTip/GameTipOutPut.h"

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"

namespace zarvoroot {

GameTipOutPut::GameTipOutPut() : obj(makeSpineWidget(UIGlobal::banner, UIGlobal::layer_num::L_N_BANNER)) {
    obj->SetLocalPosition(engine::Vec3(0.0f));
    obj->SetShow(false);
}

void GameTipOutPut::showTip(const engine::Vec3& p) {
    obj->SetLocalPosition(p);
    obj->SetShow(true);
    obj->startAnimation("pk_drop_arrow", true, 0);
}

void GameTipOutPut::hide() {
    obj->SetShow(false);
}

void GameTipOutPut::update(double def) {
    // A hidden arrow is not advanced; showTip starts the loop afresh, so no pose has to be kept.
    if (obj->isshow) obj->updateAnimation(def);
}

}  // namespace zarvoroot
