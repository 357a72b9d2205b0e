/*
 * Takes the limit from the settings at construction, then lets each tick through to the child
 * until the elapsed time exceeds it.
 */
#include "zarvoroot/common/script/trevik/decorators/MaxTime.h"

#include "zarvoroot/common/script/trevik/StartTime.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::tvk {

MaxTime::MaxTime(const Json& props) : Decorator("MaxTime") {
    properties = props;
    parameters["maxTime"] = 0;
    const Json* v = json::find(properties, "maxTime");
    if (v && v->is_number()) {
        limit = v->get<double>() / 1000;
        title = "Max " + numberText(v->get<double>()) + "ms";
    } else {
        if (v && !v->is_null()) WARNING("json value of wrong kind for key: maxTime");
        ERROR("maxTime parameter in MaxTime decorator is an obligatory parameter");
        title = "Max ms";
    }
}

Status MaxTime::tick(Tick& tick) {
    if (!child) return Status::ERROR;
    // Tests presence, not value: a limit of 0 still applies, while without one the child runs
    // unbounded.
    if (limit) {
        const int64_t elapsed = secondsSinceStart(*this, tick);
        // With limit 1.5, an elapsed 1 runs the child and 2 fails.
        if (static_cast<double>(elapsed) > *limit) return Status::FAILURE;
    }
    return child->_execute(tick);
}

}  // namespace zarvoroot::tvk
