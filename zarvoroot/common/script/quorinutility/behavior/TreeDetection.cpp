/*
 * Holds the process-wide detector pointer and translates action names into trigger flags.
 */
#include "zarvoroot/common/script/quorinutility/behavior/TreeDetection.h"

#include <array>
#include <utility>

namespace zarvoroot::behavior {

// Returned by reference, so assigning to the result installs or removes the detector for later
// callers.
TreeDetector*& treeDetector() {
    static TreeDetector* detector = nullptr;
    return detector;
}

// Names match exactly, including case. "NULL" is a known name with flag 0, so callers have to test
// whether a value came back, not whether it is zero. Each other flag is a single bit.
std::optional<uint32_t> treeTriggerFlag(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, uint32_t>, 16> flags = {{
        {"NULL", 0},
        {"Blink", 2},
        {"OpenMouth", 4},
        {"ShakeHead", 8},
        {"NodeHead", 16},
        {"BrowJump", 32},
        {"OK", 512},
        {"Scissor", 1024},
        {"ThumbUp", 2048},
        {"Palm", 4096},
        {"Pistol", 8192},
        {"Love", 16384},
        {"Holdup", 32768},
        {"Congratulate", 131072},
        {"FingerHeart", 262144},
        {"IndexFinger", 1048576},
    }};
    for (const auto& [n, flag] : flags) {
        if (n == name) return flag;
    }
    return std::nullopt;
}

}  // namespace zarvoroot::behavior
