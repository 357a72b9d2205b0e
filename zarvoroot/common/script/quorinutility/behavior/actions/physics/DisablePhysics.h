#pragma once
// Disables the scoped model's physics when it has any.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class DisablePhysics : public EffectAction {
  public:
    explicit DisablePhysics(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
