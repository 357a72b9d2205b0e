/*
 * Holds a listener's callbacks and press state and answers hit tests for a dispatcher.
 * setPressStat records whether and where a press began, and touchMoveCallBack uses that record, so
 * it must be set before moves are delivered.
 */
#include "zarvoroot/common/script/base/render/BaseTouchClass.h"

#include <algorithm>

#include "zarvoroot/common/script/base/render/BaseTouchEvent.h"

namespace zarvoroot {

BaseTouchClass::~BaseTouchClass() {
    // Iterates over a copy, so the loop stays valid if forget edits dispatchers_.
    for (BaseTouchEvent* d : std::vector<BaseTouchEvent*>(dispatchers_)) d->forget(*this);
}

bool BaseTouchClass::linkedTo(const BaseTouchEvent& dispatcher) const {
    return std::find(dispatchers_.begin(), dispatchers_.end(), &dispatcher) != dispatchers_.end();
}

bool BaseTouchClass::isTouch(const engine::Vec2& pixel) const {
    // With no visibility test set, the listener counts as visible and the rectangle alone decides.
    if (checkShowFunction && !checkShowFunction(checkShowFunctionArgs)) return false;
    return hitRect && hitRect->isInBound(pixel);
}

void BaseTouchClass::setCheckShowFunction(CheckShowFunction f, std::any args) {
    checkShowFunction = std::move(f);
    checkShowFunctionArgs = std::move(args);
}

void BaseTouchClass::setPressCallBack(PressCallBack callback, std::any args) {
    pressCallBackFunction = std::move(callback);
    pressCallBackFunctionArgs = std::move(args);
}

void BaseTouchClass::touchPressCallBack() {
    if (pressCallBackFunction) pressCallBackFunction(*this, pressCallBackFunctionArgs);
}

void BaseTouchClass::setMoveCallBack(MoveCallBack callback, std::any args) {
    moveCallBackFunction = std::move(callback);
    moveCallBackFunctionArgs = std::move(args);
}

void BaseTouchClass::touchMoveCallBack(const engine::Vec2& pixel) {
    // A press at (10, 10) moved to (30, 10) passes both pixels, from which the callback can work
    // out a drag of 20.
    if (moveCallBackFunction && pressState)
        moveCallBackFunction(*this, touchPixel, pixel, moveCallBackFunctionArgs);
}

void BaseTouchClass::setPressStat(bool state, std::optional<engine::Vec2> pixel) {
    pressState = state;
    touchPixel = pixel;
}

}  // namespace zarvoroot
