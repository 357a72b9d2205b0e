#pragma once
// Sets the current person's stage to stage, a number or a text.
#include "platform/host/effect/EffectObjectId.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class TargetSetStage : public EffectAction {
  public:
    explicit TargetSetStage(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;

    host::EffectStage stage;
};

}  // namespace zarvoroot::behavior
