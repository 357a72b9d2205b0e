/*
 * Holds the screen constants in one static record that is reset in place, so references to it stay
 * valid.
 */
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot {

void BaseConstants::updateWindowSize(double width, double height) {
    screenwidth = width;
    screenhight = height;
    // A 1080 wide window gives 1080 / 720 = 1.5.
    globalscale = width / designwidth;
    globalscale_set = true;
}

BaseConstants& baseConstants() {
    static BaseConstants constants;
    return constants;
}

void resetBaseConstants() { baseConstants() = BaseConstants{}; }

}  // namespace zarvoroot
