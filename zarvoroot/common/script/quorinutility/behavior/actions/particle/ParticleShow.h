#pragma once
// Shows every scoped particle system.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ParticleShow : public EffectAction {
  public:
    explicit ParticleShow(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
