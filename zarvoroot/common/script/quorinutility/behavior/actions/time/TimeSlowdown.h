#pragma once
// Lowers the time multiplier by speed per second of frame time, not below 0.
#include "zarvoroot/common/script/quorinutility/behavior/actions/time/TimeChange.h"

namespace zarvoroot::behavior {

class TimeSlowdown : public TimeChange {
  public:
    explicit TimeSlowdown(const Json& properties = Json::object())
        : TimeChange("TimeSlowdown", properties, -1) {}
};

}  // namespace zarvoroot::behavior
