#pragma once
// Advances every scoped particle system by the frame time; always RUNNING.
#include <vector>

#include "platform/host/effect/EffectParticles.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ParticleUpdate : public ObjectAction<const std::vector<host::EffectParticles*>> {
  public:
    explicit ParticleUpdate(const Json& properties = Json::object());

  protected:
    tvk::Status act(const std::vector<host::EffectParticles*>& systems, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
