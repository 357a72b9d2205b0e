#pragma once
// Runs its child again while it fails, up to maxLoop failures in all.
#include "zarvoroot/common/script/trevik/decorators/LoopDecorator.h"

namespace zarvoroot::tvk {

class RepeatUntilSuccess : public LoopDecorator {
  public:
    explicit RepeatUntilSuccess(const Json& properties = Json::object());
    Status tick(Tick& tick) override;
};

}  // namespace zarvoroot::tvk
