/*
 * Sends the scoped model's animation to a chosen frame and succeeds at once.
 */
#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelReset.h"

#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"

namespace zarvoroot::behavior {

ModelReset::ModelReset(const Json& props) : ObjectAction("ModelReset", props, key::modelscope) {
    // Read once here, so later changes to the properties have no effect, unlike in ModelPlay.
    frame = numericProperty(properties, "frame");
}

tvk::Status ModelReset::act(host::EffectModel& model, tvk::Tick&) {
    model.Reset(frame);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
