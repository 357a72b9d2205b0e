/*
 * Declares only the step for a model that was found; ObjectAction looks it up and fails the tick
 * without one.
 */
#pragma once
// Shows the scoped model.
#include "platform/host/effect/EffectModel.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ModelSetShow : public ObjectAction<host::EffectModel> {
  public:
    explicit ModelSetShow(const Json& properties = Json::object());

  protected:
    tvk::Status act(host::EffectModel& model, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
