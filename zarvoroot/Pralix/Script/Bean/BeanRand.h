#pragma once
// The seeded random source that decides what the board holds: reseeded from the level's seed at every
// match start, so the same seed and the same draws give the same numbers on every device. The match
// controller owns the one instance; display-only choices use the process's general generator instead.
#include <cstdint>

namespace zarvoroot {

class BeanRand {
  public:
    explicit BeanRand(int64_t seed = 0) { setRandSeed(seed); }
    // A source seeded with the wall-clock time in whole seconds.
    static BeanRand fromWallClock();

    // The seed becomes the state. The generator works modulo 2 to the 20th, so the state is kept in
    // that range: every seed gives the draws of its remainder (a negative seed, of its floored one).
    void setRandSeed(int64_t seed);
    // One step of the generator: a whole number from startNum to endNum, both included; each end is
    // drawn half as often as an inner value. The state always advances.
    int64_t getRand(int64_t startNum, int64_t endNum);

    int64_t randSeed() const { return randSeed_; }

  private:
    int64_t randSeed_ = 0;
};

}  // namespace zarvoroot
