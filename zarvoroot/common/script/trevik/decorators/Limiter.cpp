/*
 * Checks the stored count before running the child and raises it after a finished run.
 */
#include "zarvoroot/common/script/trevik/decorators/Limiter.h"

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::tvk {

Limiter::Limiter(const Json& properties) : LoopDecorator("Limiter", properties, 1) {
    title = "Limit " + numberText(maxLoop) + " Activations";
}

Status Limiter::tick(Tick& tick) {
    if (!child) return Status::ERROR;
    const int64_t count = memoryCount(tick, kCount);
    // A negative bound blocks every run here, whereas in LoopDecorator::repeat it means no bound.
    if (!(static_cast<double>(count) < maxLoop)) return Status::FAILURE;
    Status s = child->_execute(tick);
    if (s == Status::SUCCESS || s == Status::FAILURE) remember(tick, kCount, count + 1);
    return s;
}

}  // namespace zarvoroot::tvk
