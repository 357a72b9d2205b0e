#include "zarvoroot/common/script/quorinutility/behavior/actions/target/TargetSetStage.h"

#include "platform/host/effect/PersonTarget.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"

namespace zarvoroot::behavior {

TargetSetStage::TargetSetStage(const Json& props) : EffectAction("TargetSetStage", props) {
    stage = stageProperty(properties, "stage");
}

tvk::Status TargetSetStage::tick(tvk::Tick& tick) {
    auto* person = need<host::PersonTarget>(tick, key::targetscope);
    if (!person) return tvk::Status::FAILURE;
    person->SetStage(stage);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
