/*
 * A leaf that keeps no state: its constructor ignores the settings, its tick the context.
 */
#pragma once
// Reports ERROR.
#include "zarvoroot/common/script/trevik/Action.h"

namespace zarvoroot::tvk {

class Error : public Action {
  public:
    explicit Error(const Json& = Json::object()) : Action("Error") {}
    Status tick(Tick&) override { return Status::ERROR; }
};

}  // namespace zarvoroot::tvk
