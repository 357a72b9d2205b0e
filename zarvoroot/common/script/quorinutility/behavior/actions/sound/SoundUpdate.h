#pragma once
// RUNNING while the scoped sound plays, SUCCESS otherwise.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class SoundUpdate : public EffectAction {
  public:
    explicit SoundUpdate(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
