/*
 * Counts updates silently instead of logging each one and reports the total at Exit; the count is
 * never reset, so a second Initialize would carry on from it.
 */
#include "apps/zarvoro-sim/StubLogicController.h"

#include "zarvoroot/common/script/utility.h"

namespace zarvoro_sim {

void StubLogicController::Initialize() {
    zarvoroot::LOG("[stub logic] Initialize");
}

void StubLogicController::OnUpdate(double) {
    ++updates_;
}

void StubLogicController::OnData(const std::string& json) {
    zarvoroot::LOG("[stub logic] OnData " + json);
}

void StubLogicController::Exit() {
    zarvoroot::LOG("[stub logic] Exit after " + std::to_string(updates_) + " updates");
}

}  // namespace zarvoro_sim
