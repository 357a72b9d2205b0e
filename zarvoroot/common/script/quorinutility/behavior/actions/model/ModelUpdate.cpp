#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelUpdate.h"

#include "platform/host/effect/EffectModel.h"

namespace zarvoroot::behavior {

ModelUpdate::ModelUpdate(const Json& props) : EffectAction("ModelUpdate", props) {}

tvk::Status ModelUpdate::tick(tvk::Tick& tick) {
    auto* model = need<host::EffectModel>(tick, key::modelscope);
    if (!model) return tvk::Status::FAILURE;
    switch (model->UpdateAnimation(scopedNumber(tick, key::timespan, 0))) {
        case host::AnimationState::Playing:
            return tvk::Status::RUNNING;
        case host::AnimationState::Done:
            return tvk::Status::SUCCESS;
        default:
            return tvk::Status::FAILURE;
    }
}

}  // namespace zarvoroot::behavior
