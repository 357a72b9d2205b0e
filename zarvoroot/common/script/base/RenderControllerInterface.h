#pragma once
// What the main object asks of a game's render controller.
#include "platform/engine/World.h"

namespace zarvoroot {

class RenderControllerInterface {
  public:
    virtual ~RenderControllerInterface() = default;
    // Before any window exists: nothing here may depend on the window's size.
    virtual void Preload() = 0;
    // Each time the window gets a size; the controller builds its screen on the first call.
    virtual void OnWindowCreated() = 0;
    // Once per frame after the logic controller's update, with the frame time in seconds.
    virtual void OnUpdate(double def) = 0;
    // The engine's touch record, passed on untouched.
    virtual void OnTouch(const engine::TouchInfo& touchinfo) = 0;
    virtual void Exit() = 0;
};

}  // namespace zarvoroot
