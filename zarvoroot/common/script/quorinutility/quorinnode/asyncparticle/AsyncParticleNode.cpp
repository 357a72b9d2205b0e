/*
 * Hands the emitter and its time step to the particle update service, or advances the emitter
 * directly when the node has no service.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/asyncparticle/AsyncParticleNode.h"

#include "zarvoroot/common/script/base/FrameGlobals.h"

namespace zarvoroot {

// The global is read once, here, so a service published later is not picked up.
AsyncParticleNode::AsyncParticleNode(ParticleUpdateService* service)
    : service_(service ? service : g_particleupdateservice) {}

void AsyncParticleNode::AsyncUpdate(double span) {
    if (!emitter) return;
    if (service_)
        service_->Scheduled(emitter, span);
    else
        Update(span);
}

}  // namespace zarvoroot
