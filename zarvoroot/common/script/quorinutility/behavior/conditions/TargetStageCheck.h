#pragma once
// Succeeds when the current person's stage equals the stage property, in form and value.
#include "platform/host/effect/EffectObjectId.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"
#include "zarvoroot/common/script/trevik/Condition.h"

namespace zarvoroot::behavior {

class TargetStageCheck : public EffectNode<tvk::Condition> {
  public:
    explicit TargetStageCheck(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;

    host::EffectStage stage;
};

}  // namespace zarvoroot::behavior
