/*
 * A leaf that succeeds at once on every tick, taking nothing from the settings or context.
 */
#pragma once
// Reports SUCCESS.
#include "zarvoroot/common/script/trevik/Action.h"

namespace zarvoroot::tvk {

class Succeeder : public Action {
  public:
    explicit Succeeder(const Json& = Json::object()) : Action("Succeeder") {}
    Status tick(Tick&) override { return Status::SUCCESS; }
};

}  // namespace zarvoroot::tvk
