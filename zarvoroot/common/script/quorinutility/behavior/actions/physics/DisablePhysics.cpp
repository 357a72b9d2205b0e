#include "zarvoroot/common/script/quorinutility/behavior/actions/physics/DisablePhysics.h"

#include "platform/host/effect/EffectPhysics.h"

namespace zarvoroot::behavior {

DisablePhysics::DisablePhysics(const Json& props) : EffectAction("DisablePhysics", props) {}

tvk::Status DisablePhysics::tick(tvk::Tick& tick) {
    if (auto* physics = scoped<host::EffectPhysics>(tick, key::physicsscope)) physics->DisablePhysics();
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
