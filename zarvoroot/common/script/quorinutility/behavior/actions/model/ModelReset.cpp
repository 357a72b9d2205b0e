#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelReset.h"

#include "platform/host/effect/EffectModel.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"

namespace zarvoroot::behavior {

ModelReset::ModelReset(const Json& props) : EffectAction("ModelReset", props) {
    frame = numericProperty(properties, "frame");
}

tvk::Status ModelReset::tick(tvk::Tick& tick) {
    auto* model = need<host::EffectModel>(tick, key::modelscope);
    if (!model) return tvk::Status::FAILURE;
    model->Reset(frame);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
