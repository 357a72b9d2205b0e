#pragma once
// Runs until milliseconds have passed since its first tick on the whole-second clock, then succeeds.
#include "zarvoroot/common/script/trevik/Action.h"

namespace zarvoroot::tvk {

class Wait : public Action {
  public:
    explicit Wait(const Json& properties = Json::object());
    Status tick(Tick& tick) override;

    // In seconds.
    double limit = 0;
};

}  // namespace zarvoroot::tvk
