#pragma once
// Plays the scoped model's animation from framebegin to frameend, looping when loop is "true";
// the properties are read at every tick.
#include "platform/host/effect/EffectModel.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ModelPlay : public ObjectAction<host::EffectModel> {
  public:
    explicit ModelPlay(const Json& properties = Json::object());

  protected:
    tvk::Status act(host::EffectModel& model, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
