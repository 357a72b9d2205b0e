/*
 * A leaf that fails at once on every tick, taking nothing from settings or context.
 */
#pragma once
// Reports FAILURE.
#include "zarvoroot/common/script/trevik/Action.h"

namespace zarvoroot::tvk {

class Failer : public Action {
  public:
    explicit Failer(const Json& = Json::object()) : Action("Failer") {}
    Status tick(Tick&) override { return Status::FAILURE; }
};

}  // namespace zarvoroot::tvk
