#pragma once
// Plays the scoped model's animation from framebegin to frameend, looping when loop is "true";
// the properties are read at every tick.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ModelPlay : public EffectAction {
  public:
    explicit ModelPlay(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
