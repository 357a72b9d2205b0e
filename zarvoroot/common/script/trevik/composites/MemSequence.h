#pragma once
// A sequence that resumes at the child that was running on the last tick.
#include "zarvoroot/common/script/trevik/Composite.h"

namespace zarvoroot::tvk {

class MemSequence : public Composite {
  public:
    explicit MemSequence(const Json& = Json::object()) : Composite("MemSequence") {}
    void init(Tick& tick) override;
    void reset(Tick& tick) override;
    Status tick(Tick& tick) override;
};

}  // namespace zarvoroot::tvk
