#pragma once
// Runs its child until maxTime milliseconds have passed since its first tick, then fails.
#include <optional>

#include "zarvoroot/common/script/trevik/Decorator.h"

namespace zarvoroot::tvk {

class MaxTime : public Decorator {
  public:
    explicit MaxTime(const Json& properties = Json::object());
    Status tick(Tick& tick) override;

    // In seconds; none without a maxTime property.
    std::optional<double> limit;
};

}  // namespace zarvoroot::tvk
