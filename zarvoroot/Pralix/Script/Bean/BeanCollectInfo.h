#pragma once
// One target line of the goal panel.
#include <cstdint>

namespace zarvoroot {

struct BeanCollectInfo {
    // 1 candies, 2 obstacles, 3 grass, 4 boxes.
    int64_t collectType = 0;
    // The candy or obstacle type; 1 for grass and boxes.
    int64_t type = 0;
    int64_t number = 0;
    int64_t userNumber = 0;

    BeanCollectInfo() = default;
    BeanCollectInfo(int64_t collectType, int64_t type, int64_t number)
        : collectType(collectType), type(type), number(number) {}
};

}  // namespace zarvoroot
