#include "zarvoroot/common/script/videodecet/defined.h"

#include <array>
#include <utility>

namespace zarvoroot::defined {

std::optional<uint32_t> triggerFlag(std::string_view name) {
    using namespace triggerType;
    static constexpr std::array<std::pair<std::string_view, uint32_t>, 16> kFlags{{
        {"NULL", Null},
        {"Blink", Blink},
        {"OpenMouth", OpenMouth},
        {"ShakeHead", ShakeHead},
        {"NodeHead", NodeHead},
        {"BrowJump", BrowJump},
        {"OK", OK},
        {"Scissor", Scissor},
        {"ThumbUp", ThumbUp},
        {"Palm", Palm},
        {"Pistol", Pistol},
        {"Love", Love},
        {"Holdup", Holdup},
        {"Congratulate", Congratulate},
        {"FingerHeart", FingerHeart},
        {"IndexFinger", IndexFinger},
    }};
    for (const auto& [n, flag] : kFlags)
        if (n == name) return flag;
    return std::nullopt;
}

}  // namespace zarvoroot::defined
