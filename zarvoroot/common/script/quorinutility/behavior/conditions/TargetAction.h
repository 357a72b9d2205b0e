#pragma once
// Succeeds when the current person performs the action its id property names (a trigger type such
// as "OpenMouth" or "Palm"), leaving the first matching record under "activetarget". Asks the
// detector, when it is made, to watch for that action.
#include <optional>

#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"
#include "zarvoroot/common/script/trevik/Condition.h"

namespace zarvoroot::behavior {

class TargetAction : public EffectNode<tvk::Condition> {
  public:
    explicit TargetAction(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;

    // The trigger flag of id; none for a name the trigger table lacks.
    std::optional<uint32_t> action;
};

}  // namespace zarvoroot::behavior
