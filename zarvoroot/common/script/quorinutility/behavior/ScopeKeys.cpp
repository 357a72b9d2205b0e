/*
 * Reads a number off the tick's blackboard, with a fallback when no double is found.
 */
#include "zarvoroot/common/script/quorinutility/behavior/ScopeKeys.h"

namespace zarvoroot::behavior {

double scopedNumber(const tvk::Tick& tick, std::string_view name, double fallback) {
    const double* v = tick.blackboard->getAs<double>(name);
    return v ? *v : fallback;
}

}  // namespace zarvoroot::behavior
