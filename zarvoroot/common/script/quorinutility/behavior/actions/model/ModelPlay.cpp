/*
 * Starts the scoped model's animation afresh on every tick of this node and succeeds at once,
 * without waiting for the end; ModelUpdate advances it.
 */
#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelPlay.h"

#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"

namespace zarvoroot::behavior {

ModelPlay::ModelPlay(const Json& props) : ObjectAction("ModelPlay", props, key::modelscope) {}

tvk::Status ModelPlay::act(host::EffectModel& model, tvk::Tick&) {
    model.SetLoop(flagProperty(properties, "loop"));
    // A missing or unreadable bound counts as 0.
    model.SetAnimationInterval(numericProperty(properties, "framebegin").value_or(0),
                               numericProperty(properties, "frameend").value_or(0));
    model.Reset(std::nullopt);
    model.Play();
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
