#pragma once
// A case of the debug harness: an operation of a widget facade module, named by the module's load path
// and the operation's name, with its parameters in order. A gap (no value) ends the parameters.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

using CaseParam = std::variant<std::monostate, bool, int64_t, double, std::string, BoardPosPtr>;

struct TestCase {
    std::string modulePath;
    std::string funcName;
    std::vector<CaseParam> para;
};

}  // namespace zarvoroot
