#pragma once
// Logs, once per node, that something the node needs is not there.
#include <string>
#include <string_view>

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::behavior {

class MissingLog {
  public:
    void operator()(const std::string& node, std::string_view what) {
        if (logged_) return;
        logged_ = true;
        ERROR(node + ": no " + std::string(what));
    }

  private:
    bool logged_ = false;
};

}  // namespace zarvoroot::behavior
