#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelPlay.h"

#include "platform/host/effect/EffectModel.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"

namespace zarvoroot::behavior {

ModelPlay::ModelPlay(const Json& props) : EffectAction("ModelPlay", props) {}

tvk::Status ModelPlay::tick(tvk::Tick& tick) {
    auto* model = need<host::EffectModel>(tick, key::modelscope);
    if (!model) return tvk::Status::FAILURE;
    model->SetLoop(flagProperty(properties, "loop"));
    model->SetAnimationInterval(numericProperty(properties, "framebegin").value_or(0),
                                numericProperty(properties, "frameend").value_or(0));
    model->Reset(std::nullopt);
    model->Play();
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
