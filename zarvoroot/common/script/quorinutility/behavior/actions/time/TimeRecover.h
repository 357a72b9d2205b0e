#pragma once
// Raises the time multiplier by speed per second of frame time, not above 1.
#include "zarvoroot/common/script/quorinutility/behavior/actions/time/TimeChange.h"

namespace zarvoroot::behavior {

class TimeRecover : public TimeChange {
  public:
    explicit TimeRecover(const Json& properties = Json::object())
        : TimeChange("TimeRecover", properties, 1) {}
};

}  // namespace zarvoroot::behavior
