#pragma once
// Turns its child's RUNNING into SUCCESS; other statuses pass unchanged.
#include "zarvoroot/common/script/trevik/Decorator.h"

namespace zarvoroot::behavior {

class isRunning : public tvk::Decorator {
  public:
    explicit isRunning(const Json& = Json::object()) : tvk::Decorator("isRunning") {}
    tvk::Status tick(tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
