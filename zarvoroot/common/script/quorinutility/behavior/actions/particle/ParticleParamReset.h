#pragma once
// Sets the multiplier of the particle parameter paramname back to 1 on every scoped system.
#include <string>

#include <vector>

#include "platform/host/effect/EffectParticles.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ParticleParamReset : public ObjectAction<const std::vector<host::EffectParticles*>> {
  public:
    explicit ParticleParamReset(const Json& properties = Json::object());

    std::string paramname;

  protected:
    tvk::Status act(const std::vector<host::EffectParticles*>& systems, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
