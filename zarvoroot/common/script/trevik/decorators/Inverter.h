#pragma once
// Swaps its child's SUCCESS and FAILURE; other statuses pass unchanged.
#include "zarvoroot/common/script/trevik/Decorator.h"

namespace zarvoroot::tvk {

class Inverter : public Decorator {
  public:
    explicit Inverter(const Json& = Json::object()) : Decorator("Inverter") {}
    Status tick(Tick& tick) override;
};

}  // namespace zarvoroot::tvk
