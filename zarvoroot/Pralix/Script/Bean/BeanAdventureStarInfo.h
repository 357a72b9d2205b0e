#pragma once
// One star mark of the level-mode progress bar.
#include <cstdint>

namespace zarvoroot {

struct BeanAdventureStarInfo {
    // Where the star stands on the bar, a whole percentage 0 to 100.
    int64_t progress = 0;
    // The points that the star needs.
    int64_t score = 0;

    BeanAdventureStarInfo() = default;
    BeanAdventureStarInfo(int64_t progress, int64_t score) : progress(progress), score(score) {}
};

}  // namespace zarvoroot
