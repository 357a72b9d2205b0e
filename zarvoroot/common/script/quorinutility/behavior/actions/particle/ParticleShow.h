#pragma once
// Shows every scoped particle system.
#include <vector>

#include "platform/host/effect/EffectParticles.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ParticleShow : public ObjectAction<const std::vector<host::EffectParticles*>> {
  public:
    explicit ParticleShow(const Json& properties = Json::object());

  protected:
    tvk::Status act(const std::vector<host::EffectParticles*>& systems, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
