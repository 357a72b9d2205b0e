#pragma once
// Payload entry of the avatars' layout: a player's user id, the avatar's size and its centre on screen.
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

struct BeanAvatarDetailInfo {
    Json uid;  // as the start message gave it
    double w = 0;
    double h = 0;
    double x = 0;
    double y = 0;

    BeanAvatarDetailInfo(Json uid, double w, double h, double x, double y);
    Json toJson() const;
};

}  // namespace zarvoroot
