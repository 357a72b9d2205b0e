#pragma once
// Plays the scoped sound: without end when loop is "true" (read at every tick), else once.
#include "platform/host/effect/EffectSound.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class SoundPlay : public ObjectAction<host::EffectSound> {
  public:
    explicit SoundPlay(const Json& properties = Json::object());

  protected:
    tvk::Status act(host::EffectSound& sound, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
