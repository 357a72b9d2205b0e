#pragma once
// Runs its children in order until one does not fail.
#include "zarvoroot/common/script/trevik/Composite.h"

namespace zarvoroot::tvk {

class Priority : public Composite {
  public:
    explicit Priority(const Json& = Json::object()) : Composite("Priority") {}
    Status tick(Tick& tick) override;
};

}  // namespace zarvoroot::tvk
