#pragma once
// Succeeds when a face is in scope for the current person.
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"
#include "zarvoroot/common/script/trevik/Condition.h"

namespace zarvoroot::behavior {

class TargetFace : public EffectNode<tvk::Condition> {
  public:
    explicit TargetFace(const Json& properties = Json::object()) : EffectNode("TargetFace", properties) {}
    tvk::Status tick(tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
