/*
 * Passes countdown calls to a single Clock that the first positive time creates; until then,
 * starting, changing the time and jumping do nothing.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Clock/ClockInterface.h"

namespace zarvoroot {

void ClockInterface::initCountDown(OptInt time) {
    if (!time || *time <= 0) return;
    if (!clock_) clock_ = std::make_unique<Clock>();
    clock_->setTime(time);
}

void ClockInterface::startCountDown() {
    if (!clock_) return;
    clock_->decreaseNum();
    clock_->start();
}

void ClockInterface::changeTime(OptInt time) {
    if (clock_) clock_->changeTime(time);
}

void ClockInterface::jump() {
    if (clock_) clock_->jump();
}

}  // namespace zarvoroot
