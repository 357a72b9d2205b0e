/*
 * Advances the scoped model's animation by the frame time and turns its state into the node's
 * status.
 */
#include "zarvoroot/common/script/quorinutility/behavior/actions/model/ModelUpdate.h"

namespace zarvoroot::behavior {

ModelUpdate::ModelUpdate(const Json& props) : ObjectAction("ModelUpdate", props, key::modelscope) {}

tvk::Status ModelUpdate::act(host::EffectModel& model, tvk::Tick& tick) {
    // Without a frame time on the blackboard the step is 0. RUNNING lasts while the animation
    // plays.
    switch (model.UpdateAnimation(scopedNumber(tick, key::timespan, 0))) {
        case host::AnimationState::Playing:
            return tvk::Status::RUNNING;
        case host::AnimationState::Done:
            return tvk::Status::SUCCESS;
        default:
            return tvk::Status::FAILURE;
    }
}

}  // namespace zarvoroot::behavior
