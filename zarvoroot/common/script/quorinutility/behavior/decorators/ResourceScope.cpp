/*
 * Both passes look the current person up in the blackboard and hand over to the subclass, with a
 * missing person or child ending the tick in ERROR.
 */
#include "zarvoroot/common/script/quorinutility/behavior/decorators/ResourceScope.h"

#include "zarvoroot/common/script/trevik/BehaviorTree.h"

namespace zarvoroot::behavior {

void ResourceScope::init(tvk::Tick& tick) {
    if (auto* person = need<host::PersonTarget>(tick, key::targetscope)) {
        loadAndInit(*person, tick);
    } else {
        // Without a person nothing is loaded, yet the child below still gets its init pass.
        initChild(tick);
    }
}

tvk::Status ResourceScope::tick(tvk::Tick& tick) {
    if (!child) return tvk::Status::ERROR;
    auto* person = need<host::PersonTarget>(tick, key::targetscope);
    if (!person) return tvk::Status::ERROR;
    auto status = fetchAndRun(*person, tick);
    if (!status) {
        missing_(name, "object loaded under its id");
        return tvk::Status::ERROR;
    }
    return *status;
}

void ResourceScope::initChild(tvk::Tick& tick) {
    if (child) initNode(*child, tick);
}

}  // namespace zarvoroot::behavior
