#include "zarvoroot/common/script/quorinutility/behavior/conditions/TargetAction.h"

#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"
#include "zarvoroot/common/script/videodecet/defined.h"

namespace zarvoroot::behavior {

TargetAction::TargetAction(const Json& props) : EffectNode("TargetAction", props) {
    const Json* id = json::find(properties, "id");
    const std::string name = id && id->is_string() ? id->get<std::string>() : (id ? textForm(*id) : "");
    action = id && id->is_string() ? defined::triggerFlag(name) : std::nullopt;
    if (!action) {
        ERROR("unkown action id " + name);
        return;
    }
    if (basevideodetect* detector = g_videodetect) {
        detector->ActiveActions({*action});
    } else {
        missing_(this->name, "detector to watch for " + name);
    }
}

tvk::Status TargetAction::tick(tvk::Tick& tick) {
    if (!action) return tvk::Status::FAILURE;
    const auto* actions = scoped<const std::vector<actioninfo>>(tick, key::actionscope);
    if (!actions) return tvk::Status::FAILURE;
    for (const actioninfo& a : *actions) {
        if (a.GetActionID() == static_cast<double>(*action)) {
            tick.blackboard->set(key::activetarget, a);
            return tvk::Status::SUCCESS;
        }
    }
    return tvk::Status::FAILURE;
}

}  // namespace zarvoroot::behavior
