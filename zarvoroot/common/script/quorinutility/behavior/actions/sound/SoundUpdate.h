#pragma once
// RUNNING while the scoped sound plays, SUCCESS otherwise.
#include "platform/host/effect/EffectSound.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class SoundUpdate : public ObjectAction<host::EffectSound> {
  public:
    explicit SoundUpdate(const Json& properties = Json::object());

  protected:
    tvk::Status act(host::EffectSound& sound, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
