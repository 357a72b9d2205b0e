#pragma once
// The statistics of one game that go to the host with its result: drop phases, the steps left when a
// won game's step reward began, and the specials set off by swapping two special candies together.
// One instance owned by the match controller; every counter is empty until its first reset.
#include <cstdint>
#include <optional>

#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

class Stati {
  public:
    void incrDropTime();
    // An absent value changes nothing.
    void setRemainStep(std::optional<int64_t> step);
    // Each adds the number, or 1 when it is absent.
    void incrBombStripeTime(std::optional<int64_t> num = std::nullopt);
    void incrBombPkgTime(std::optional<int64_t> num = std::nullopt);
    void incrBombRayTime(std::optional<int64_t> num = std::nullopt);
    // Every counter becomes 0.
    void reset();

    // {"fall", "steps", "special1", "special2", "special3"}; a counter still empty is left out.
    Json getStatiData() const;

    std::optional<int64_t> dropTime;
    std::optional<int64_t> remainStep;
    std::optional<int64_t> bombStripeTime;
    std::optional<int64_t> bombPkgTime;
    std::optional<int64_t> bombRayTime;
};

}  // namespace zarvoroot
