#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelSetHide.h"

#include "platform/host/effect/EffectModel.h"

namespace zarvoroot::behavior {

ModelSetHide::ModelSetHide(const Json& props) : EffectAction("ModelSetHide", props) {}

tvk::Status ModelSetHide::tick(tvk::Tick& tick) {
    auto* model = need<host::EffectModel>(tick, key::modelscope);
    if (!model) return tvk::Status::FAILURE;
    model->SetShow(false);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
