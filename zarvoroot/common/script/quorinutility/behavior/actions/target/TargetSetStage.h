#pragma once
// Sets the current person's stage to stage, a number or a text.
#include "platform/host/effect/EffectObjectId.h"
#include "platform/host/effect/PersonTarget.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class TargetSetStage : public ObjectAction<host::PersonTarget> {
  public:
    explicit TargetSetStage(const Json& properties = Json::object());

    host::EffectStage stage;

  protected:
    tvk::Status act(host::PersonTarget& person, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
