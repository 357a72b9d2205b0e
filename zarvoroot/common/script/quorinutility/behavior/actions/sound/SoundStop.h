#pragma once
// Stops the scoped sound.
#include "platform/host/effect/EffectSound.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class SoundStop : public ObjectAction<host::EffectSound> {
  public:
    explicit SoundStop(const Json& properties = Json::object());

  protected:
    tvk::Status act(host::EffectSound& sound, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
