#pragma once
// Runs its children in order until one does not succeed.
#include "zarvoroot/common/script/trevik/Composite.h"

namespace zarvoroot::tvk {

class Sequence : public Composite {
  public:
    explicit Sequence(const Json& = Json::object()) : Composite("Sequence") {}
    Status tick(Tick& tick) override;
};

}  // namespace zarvoroot::tvk
