/*
 * Stops the scoped model's animation and reports success in the same tick, whether or not it was
 * playing.
 */
#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelStop.h"

namespace zarvoroot::behavior {

ModelStop::ModelStop(const Json& props) : ObjectAction("ModelStop", props, key::modelscope) {}

tvk::Status ModelStop::act(host::EffectModel& model, tvk::Tick&) {
    model.Stop();
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
