#pragma once
// Stand-in render controller until the game's own is installed: writes what reaches it to the engine log
// and, like a real screen, starts the main object's one-second timer when the window first gets a size.
#include "zarvoroot/common/script/base/RenderControllerInterface.h"

namespace zarvoro_sim {

class StubRenderController : public zarvoroot::RenderControllerInterface {
  public:
    void Preload() override;
    void OnWindowCreated() override;
    void OnUpdate(double def) override;
    void OnTouch(const engine::TouchInfo& touchinfo) override;
    void Exit() override;

  private:
    bool built_ = false;
};

}  // namespace zarvoro_sim
