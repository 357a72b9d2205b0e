#pragma once
// Payload of one special effect of the own side in a duel, counted by the host.
#include <cstdint>
#include <string>

#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

struct BeanGamePkOpStati {
    // What went off.
    static constexpr int64_t ACTION_BOOM = 0;      // one striped or wrapped candy
    static constexpr int64_t ACTION_RAY = 1;       // one colour bomb
    static constexpr int64_t ACTION_POWER_UP = 2;  // two special candies swapped together
    static constexpr int64_t ACTION_COMBO = 3;     // five or more clears in a row

    int64_t action = ACTION_BOOM;
    int64_t map = 0;  // the level of the match
    std::string roomid;

    BeanGamePkOpStati(int64_t action, int64_t map, std::string roomId);
    Json toJson() const;
};

}  // namespace zarvoroot
