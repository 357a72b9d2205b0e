#pragma once
// Writes its content property to the engine log at information level.
#include "zarvoroot/common/script/trevik/actions/Loger.h"

namespace zarvoroot::behavior {

class SystemLoger : public tvk::Loger {
  public:
    explicit SystemLoger(const Json& properties = Json::object()) : tvk::Loger(properties, "SystemLoger") {}
};

}  // namespace zarvoroot::behavior
