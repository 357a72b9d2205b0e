/*
 * Declares a tree action built from JSON properties, or from an empty object when none are given.
 */
#pragma once
// Hides the scoped model.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ModelSetHide : public EffectAction {
  public:
    explicit ModelSetHide(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
