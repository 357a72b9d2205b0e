#pragma once
// The particle node whose AsyncUpdate queues its emitter at the particle update service instead of
// advancing it; Update still advances it at once.
#include "zarvoroot/common/script/quorinutility/quorinnode/ParticleNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/asyncparticle/ParticleUpdateService.h"

namespace zarvoroot {

class AsyncParticleNode : public ParticleNode {
  public:
    // The service published as g_particleupdateservice unless one is given; without any, AsyncUpdate
    // advances the emitter at once.
    explicit AsyncParticleNode(ParticleUpdateService* service = nullptr);
    void AsyncUpdate(double span) override;

  private:
    ParticleUpdateService* service_;
};

}  // namespace zarvoroot
