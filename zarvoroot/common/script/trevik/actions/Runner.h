/*
 * A leaf that never finishes: every tick gives the same status, with nothing remembered between.
 */
#pragma once
// Reports RUNNING.
#include "zarvoroot/common/script/trevik/Action.h"

namespace zarvoroot::tvk {

class Runner : public Action {
  public:
    explicit Runner(const Json& = Json::object()) : Action("Runner") {}
    Status tick(Tick&) override { return Status::RUNNING; }
};

}  // namespace zarvoroot::tvk
