#include "zarvoroot/common/script/quorinutility/behavior/actions/time/TimeChange.h"

namespace zarvoroot::behavior {

TimeChange::TimeChange(std::string nodeName, const Json& props, int direction)
    : EffectAction(std::move(nodeName), props), speed(numberProperty("speed", 0)), direction_(direction) {}

tvk::Status TimeChange::tick(tvk::Tick& tick) {
    const double t = scopedNumber(tick, key::timespan, 0);
    double m = scopedNumber(tick, key::timemultiper, 1) + direction_ * speed * t;
    if (direction_ < 0 && !(m > 0)) m = 0;
    if (direction_ > 0 && !(m < 1)) m = 1;
    tick.blackboard->set(key::timespan, t * m);
    tick.blackboard->set(key::timemultiper, m);
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
