#include "zarvoroot/common/script/trevik/tvk.h"

#include <ctime>

#include "platform/engine/World.h"

namespace zarvoroot::tvk {

int64_t createUUID() {
    static int64_t next = 1;
    return next++;
}

std::string idText(const NodeId& id) {
    if (const auto* n = std::get_if<int64_t>(&id)) return std::to_string(*n);
    return std::get<std::string>(id);
}

std::optional<Json> decodeJson(std::string_view text) {
    return json::parse(text, "behavior tree");
}

int64_t clockSeconds() {
    if (auto* w = engine::World::currentOrNull()) return w->wallClockSeconds();
    return static_cast<int64_t>(std::time(nullptr));
}

const char* statusName(Status s) {
    switch (s) {
        case Status::SUCCESS:
            return "SUCCESS";
        case Status::FAILURE:
            return "FAILURE";
        case Status::RUNNING:
            return "RUNNING";
        case Status::ERROR:
            return "ERROR";
        case Status::NONE:
            break;
    }
    return "NONE";
}

}  // namespace zarvoroot::tvk
