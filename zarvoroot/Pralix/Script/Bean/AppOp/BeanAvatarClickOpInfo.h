#pragma once
// Payload of a touch on an avatar: the touched player's user id and the avatar's centre on screen.
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

struct BeanAvatarClickOpInfo {
    Json uid;  // as the start message gave it
    double x = 0;
    double y = 0;

    BeanAvatarClickOpInfo(Json uid, double x, double y);
    Json toJson() const;
};

}  // namespace zarvoroot
