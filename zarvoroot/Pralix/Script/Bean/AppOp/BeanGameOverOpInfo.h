#pragma once
// Payload of a match's result: the final score, whether the level was passed, and the match statistics.
#include <cstdint>

#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

struct BeanGameOverOpInfo {
    static constexpr int64_t NOT_PASSED = 1;
    static constexpr int64_t PASSED = 2;

    double score = 0;
    int64_t pass = NOT_PASSED;
    Json report;  // an empty object when not given

    // A null report is written as an empty object.
    BeanGameOverOpInfo(double score, int64_t pass, const Json& report = nullptr);
    Json toJson() const;
};

}  // namespace zarvoroot
