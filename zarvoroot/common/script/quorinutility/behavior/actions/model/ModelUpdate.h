#pragma once
// Advances the scoped model's animation by the frame time: RUNNING while it plays, SUCCESS
// when it is done, FAILURE otherwise.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ModelUpdate : public EffectAction {
  public:
    explicit ModelUpdate(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
