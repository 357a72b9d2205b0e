/*
 * Logs the screen's callbacks except the per-frame update, which does nothing, and registers the
 * global main object with the timer system at most once.
 */
#include "apps/zarvoro-sim/StubRenderController.h"

#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoro_sim {

using zarvoroot::numberText;

void StubRenderController::Preload() {
    zarvoroot::LOG("[stub render] Preload");
}

void StubRenderController::OnWindowCreated() {
    zarvoroot::LOG("[stub render] OnWindowCreated");
    // Only the first call gets past this flag, so a repeated window callback is logged but cannot
    // register the timer a second time.
    if (built_) return;
    built_ = true;
    if (zarvoroot::g_callbackhandle) zarvoroot::g_callbackhandle->doRegisterToTimerSystem();
}

void StubRenderController::OnUpdate(double) {}

void StubRenderController::OnTouch(const engine::TouchInfo& touchinfo) {
    for (const auto& p : touchinfo.points)
        zarvoroot::LOG("[stub render] OnTouch type:" + std::to_string(static_cast<int>(p.type)) +
                       " x:" + numberText(p.position.x) + " y:" + numberText(p.position.y));
}

void StubRenderController::Exit() {
    zarvoroot::LOG("[stub render] Exit");
}

}  // namespace zarvoro_sim
