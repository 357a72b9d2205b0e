#pragma once
// Stops the scoped sound.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class SoundStop : public EffectAction {
  public:
    explicit SoundStop(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
