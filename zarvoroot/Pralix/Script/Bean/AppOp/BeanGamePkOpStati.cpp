/*
 * Writes one counted effect as a JSON object whose action, map and roomid keys are present even
 * when zero or empty.
 */
#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanGamePkOpStati.h"

#include <utility>

namespace zarvoroot {

BeanGamePkOpStati::BeanGamePkOpStati(int64_t action, int64_t map, std::string roomId)
    : action(action), map(map), roomid(std::move(roomId)) {}

Json BeanGamePkOpStati::toJson() const {
    Json j = json::object();
    j["action"] = action;
    j["map"] = map;
    j["roomid"] = roomid;
    return j;
}

}  // namespace zarvoroot
