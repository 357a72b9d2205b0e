#pragma once
// Runs every child in order whatever each reports; reports no status.
#include "zarvoroot/common/script/trevik/Composite.h"

namespace zarvoroot::tvk {

class Selector : public Composite {
  public:
    explicit Selector(const Json& = Json::object()) : Composite("Selector") {}
    Status tick(Tick& tick) override;
};

}  // namespace zarvoroot::tvk
