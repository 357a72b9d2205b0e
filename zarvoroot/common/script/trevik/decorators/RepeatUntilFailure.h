#pragma once
// Runs its child again while it succeeds, up to maxLoop successes in all.
#include "zarvoroot/common/script/trevik/decorators/LoopDecorator.h"

namespace zarvoroot::tvk {

class RepeatUntilFailure : public LoopDecorator {
  public:
    explicit RepeatUntilFailure(const Json& properties = Json::object());
    Status tick(Tick& tick) override;
};

}  // namespace zarvoroot::tvk
