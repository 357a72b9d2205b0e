#pragma once
// Enables the scoped model's physics when it has any.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class EnablePhysics : public EffectAction {
  public:
    explicit EnablePhysics(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
