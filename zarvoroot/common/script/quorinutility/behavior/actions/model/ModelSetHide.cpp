/*
 * Turns the model's visibility off with SetShow(false), the counterpart of ModelSetShow, and
 * reports success straight away.
 */
#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelSetHide.h"

namespace zarvoroot::behavior {

ModelSetHide::ModelSetHide(const Json& props) : ObjectAction("ModelSetHide", props, key::modelscope) {}

tvk::Status ModelSetHide::act(host::EffectModel& model, tvk::Tick&) {
    model.SetShow(false);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
