#include "zarvoroot/common/script/quorinutility/behavior/conditions/TargetStageCheck.h"

#include "platform/host/effect/PersonTarget.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"

namespace zarvoroot::behavior {

TargetStageCheck::TargetStageCheck(const Json& props) : EffectNode("TargetStageCheck", props) {
    stage = stageProperty(properties, "stage");
}

tvk::Status TargetStageCheck::tick(tvk::Tick& tick) {
    auto* person = need<host::PersonTarget>(tick, key::targetscope);
    // A node without a stage to compare matches no person, not even one without a stage.
    if (!person || std::holds_alternative<std::monostate>(stage)) return tvk::Status::FAILURE;
    return person->GetStage() == stage ? tvk::Status::SUCCESS : tvk::Status::FAILURE;
}

}  // namespace zarvoroot::behavior
