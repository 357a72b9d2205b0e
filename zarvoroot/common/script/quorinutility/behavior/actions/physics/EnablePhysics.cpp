#include "zarvoroot/common/script/quorinutility/behavior/actions/physics/EnablePhysics.h"

#include "platform/host/effect/EffectPhysics.h"

namespace zarvoroot::behavior {

EnablePhysics::EnablePhysics(const Json& props) : EffectAction("EnablePhysics", props) {}

tvk::Status EnablePhysics::tick(tvk::Tick& tick) {
    if (auto* physics = scoped<host::EffectPhysics>(tick, key::physicsscope)) physics->EnablePhysics();
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
