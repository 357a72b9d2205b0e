/*
 * Writes one avatar's size and centre as a JSON object with the keys w, h, x and y, plus uid
 * unless it is null.
 */
#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanAvatarDetailInfo.h"

#include <utility>

namespace zarvoroot {

BeanAvatarDetailInfo::BeanAvatarDetailInfo(Json uid, double w, double h, double x, double y)
    : uid(std::move(uid)), w(w), h(h), x(x), y(y) {}

Json BeanAvatarDetailInfo::toJson() const {
    Json j = json::object();
    if (!uid.is_null()) j["uid"] = uid;
    j["w"] = w;
    j["h"] = h;
    j["x"] = x;
    j["y"] = y;
    return j;
}

}  // namespace zarvoroot
