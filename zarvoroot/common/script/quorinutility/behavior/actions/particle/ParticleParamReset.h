#pragma once
// Sets the multiplier of the particle parameter paramname back to 1 on every scoped system.
#include <string>
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ParticleParamReset : public EffectAction {
  public:
    explicit ParticleParamReset(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;

    std::string paramname;
};

}  // namespace zarvoroot::behavior
