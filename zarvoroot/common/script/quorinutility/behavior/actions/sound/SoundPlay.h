#pragma once
// Plays the scoped sound: without end when loop is "true" (read at every tick), else once.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class SoundPlay : public EffectAction {
  public:
    explicit SoundPlay(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
