#pragma once
// Writes its content property to the engine log at information level.
#include "zarvoroot/common/script/trevik/Action.h"

namespace zarvoroot::tvk {

class Loger : public Action {
  public:
    explicit Loger(const Json& properties = Json::object(), std::string nodeName = "Loger");
    Status tick(Tick& tick) override;
};

}  // namespace zarvoroot::tvk
