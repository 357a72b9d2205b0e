#pragma once
// A priority that resumes at the child that was running on the last tick.
#include "zarvoroot/common/script/trevik/Composite.h"

namespace zarvoroot::tvk {

class MemPriority : public Composite {
  public:
    explicit MemPriority(const Json& = Json::object()) : Composite("MemPriority") {}
    void init(Tick& tick) override;
    void reset(Tick& tick) override;
    Status tick(Tick& tick) override;
};

}  // namespace zarvoroot::tvk
