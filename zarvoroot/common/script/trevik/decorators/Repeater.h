#pragma once
// Runs its child again while it finishes, up to maxLoop finished runs in all.
#include "zarvoroot/common/script/trevik/decorators/LoopDecorator.h"

namespace zarvoroot::tvk {

class Repeater : public LoopDecorator {
  public:
    explicit Repeater(const Json& properties = Json::object());
    Status tick(Tick& tick) override;
};

}  // namespace zarvoroot::tvk
