#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelSetShow.h"

#include "platform/host/effect/EffectModel.h"

namespace zarvoroot::behavior {

ModelSetShow::ModelSetShow(const Json& props) : EffectAction("ModelSetShow", props) {}

tvk::Status ModelSetShow::tick(tvk::Tick& tick) {
    auto* model = need<host::EffectModel>(tick, key::modelscope);
    if (!model) return tvk::Status::FAILURE;
    model->SetShow(true);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
