#pragma once
// Resets every scoped particle system.
#include <vector>

#include "platform/host/effect/EffectParticles.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ParticleReset : public ObjectAction<const std::vector<host::EffectParticles*>> {
  public:
    explicit ParticleReset(const Json& properties = Json::object());

  protected:
    tvk::Status act(const std::vector<host::EffectParticles*>& systems, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
