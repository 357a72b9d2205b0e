#pragma once
// Advances every scoped particle system by the frame time; always RUNNING.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ParticleUpdate : public EffectAction {
  public:
    explicit ParticleUpdate(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
