/*
 * Writes one avatar touch as a JSON object; a null uid leaves its key out, while x and y are
 * always written.
 */
#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanAvatarClickOpInfo.h"

#include <utility>

namespace zarvoroot {

BeanAvatarClickOpInfo::BeanAvatarClickOpInfo(Json uid, double x, double y)
    : uid(std::move(uid)), x(x), y(y) {}

Json BeanAvatarClickOpInfo::toJson() const {
    Json j = json::object();
    if (!uid.is_null()) j["uid"] = uid;
    j["x"] = x;
    j["y"] = y;
    return j;
}

}  // namespace zarvoroot
