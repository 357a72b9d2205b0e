/*
 * Turns the model's visibility on with SetShow(true); ObjectAction has already found the model
 * when act runs.
 */
#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelSetShow.h"

namespace zarvoroot::behavior {

ModelSetShow::ModelSetShow(const Json& props) : ObjectAction("ModelSetShow", props, key::modelscope) {}

tvk::Status ModelSetShow::act(host::EffectModel& model, tvk::Tick&) {
    model.SetShow(true);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
