#pragma once
// Advances the scoped model's animation by the frame time: RUNNING while it plays, SUCCESS
// when it is done, FAILURE otherwise.
#include "platform/host/effect/EffectModel.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ModelUpdate : public ObjectAction<host::EffectModel> {
  public:
    explicit ModelUpdate(const Json& properties = Json::object());

  protected:
    tvk::Status act(host::EffectModel& model, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
