#include "zarvoroot/Pralix/Script/GameRender/UI/Clock/ClockInterface.h"

namespace zarvoroot {

void ClockInterface::initCountDown(OptInt time) {
    if (!time || *time <= 0) return;
    time_ = time;
    running_ = false;
}

void ClockInterface::startCountDown() {
    if (!time_) return;
    time_ = *time_ - 1;
    running_ = true;
}

void ClockInterface::changeTime(OptInt time) {
    if (time_ && time) time_ = time;
}

}  // namespace zarvoroot
