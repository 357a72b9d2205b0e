/*
 * Declares an action whose tick is fixed in ObjectAction, so the class adds just the step that
 * runs on the model.
 */
#pragma once
// Stops the scoped model's animation.
#include "platform/host/effect/EffectModel.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ModelStop : public ObjectAction<host::EffectModel> {
  public:
    explicit ModelStop(const Json& properties = Json::object());

  protected:
    tvk::Status act(host::EffectModel& model, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
