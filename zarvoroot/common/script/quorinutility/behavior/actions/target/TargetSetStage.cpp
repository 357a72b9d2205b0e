#include "zarvoroot/common/script/quorinutility/behavior/actions/target/TargetSetStage.h"

#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"

namespace zarvoroot::behavior {

TargetSetStage::TargetSetStage(const Json& props) : ObjectAction("TargetSetStage", props, key::targetscope) {
    stage = stageProperty(properties, "stage");
}

tvk::Status TargetSetStage::act(host::PersonTarget& person, tvk::Tick&) {
    person.SetStage(stage);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
