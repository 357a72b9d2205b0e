/*
 * Steps a small seeded generator through getRandom, carrying the seed each draw returns into the
 * next, so the order and number of draws decide every later result.
 */
#include "zarvoroot/Pralix/Script/Bean/BeanRand.h"

#include <ctime>
#include <string>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {
constexpr int64_t kStates = 1048576;
// Bounds beyond this cannot be drawn exactly in 64-bit reals.
constexpr int64_t kMaxBound = int64_t{1} << 52;

bool boundsDrawable(int64_t a, int64_t b) {
    return a >= -kMaxBound && a <= kMaxBound && b >= -kMaxBound && b <= kMaxBound;
}
}  // namespace

BeanRand BeanRand::fromWallClock() {
    auto* world = engine::World::currentOrNull();
    return BeanRand(world ? world->wallClockSeconds() : static_cast<int64_t>(std::time(nullptr)));
}

void BeanRand::setRandSeed(int64_t seed) {
    // The remainder keeps the sign of the seed: -1 stays -1 and is lifted to 1048575.
    int64_t r = seed % kStates;
    randSeed_ = r < 0 ? r + kStates : r;
}

int64_t BeanRand::getRand(int64_t startNum, int64_t endNum) {
    if (!boundsDrawable(startNum, endNum)) {
        ERROR("BeanRand.getRand: range out of reach: " + std::to_string(startNum) + " to " +
              std::to_string(endNum));
        // A dummy draw moves the state on, so a refused range still uses up exactly one step.
        randSeed_ = getRandom(0, 0, randSeed_).seed;
        return startNum;
    }
    RandomDraw draw = getRandom(startNum, endNum, randSeed_);
    randSeed_ = draw.seed;
    return draw.value;
}

}  // namespace zarvoroot
