/*
 * Writes a match result as JSON; the constructor, not toJson, replaces a null report, so one set
 * to null afterwards is written as null.
 */
#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanGameOverOpInfo.h"

namespace zarvoroot {

BeanGameOverOpInfo::BeanGameOverOpInfo(double score, int64_t pass, const Json& report)
    : score(score), pass(pass), report(report.is_null() ? json::object() : report) {}

Json BeanGameOverOpInfo::toJson() const {
    Json j = json::object();
    j["score"] = score;
    j["pass"] = pass;
    j["report"] = report;
    return j;
}

}  // namespace zarvoroot
