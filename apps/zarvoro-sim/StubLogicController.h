#pragma once
// Stand-in logic controller until the game's own is installed: writes what reaches it to the engine log.
#include "zarvoroot/common/script/base/LogicControllerInterface.h"

namespace zarvoro_sim {

class StubLogicController : public zarvoroot::LogicControllerInterface {
  public:
    void Initialize() override;
    void OnUpdate(double def) override;
    void OnData(const std::string& json) override;
    void Exit() override;

    int64_t updates() const { return updates_; }

  private:
    int64_t updates_ = 0;
};

}  // namespace zarvoro_sim
