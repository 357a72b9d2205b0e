#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelStop.h"

#include "platform/host/effect/EffectModel.h"

namespace zarvoroot::behavior {

ModelStop::ModelStop(const Json& props) : EffectAction("ModelStop", props) {}

tvk::Status ModelStop::tick(tvk::Tick& tick) {
    auto* model = need<host::EffectModel>(tick, key::modelscope);
    if (!model) return tvk::Status::FAILURE;
    model->Stop();
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
