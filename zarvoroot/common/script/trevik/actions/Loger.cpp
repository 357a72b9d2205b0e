#include "zarvoroot/common/script/trevik/actions/Loger.h"

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::tvk {

Loger::Loger(const Json& props, std::string nodeName) : Action(std::move(nodeName)) {
    properties = props;
}

Status Loger::tick(Tick&) {
    // Read at every tick, from the properties as loaded; any kind is logged in its text form.
    const Json* content = json::find(properties, "content");
    LOG(content && !content->is_null() ? textForm(*content) : std::string());
    return Status::SUCCESS;
}

}  // namespace zarvoroot::tvk
