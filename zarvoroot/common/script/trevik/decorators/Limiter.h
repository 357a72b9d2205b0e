#pragma once
// Lets at most maxLoop finished runs of its child through, then fails without running it.
#include "zarvoroot/common/script/trevik/decorators/LoopDecorator.h"

namespace zarvoroot::tvk {

class Limiter : public LoopDecorator {
  public:
    explicit Limiter(const Json& properties = Json::object());
    Status tick(Tick& tick) override;
};

}  // namespace zarvoroot::tvk
