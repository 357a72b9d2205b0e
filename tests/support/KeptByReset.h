#pragma once
// What the match controller's reset keeps from one game for the next (the last refill colours, the bomb
// phase, the landing cells still to be tested, ...): taken from a process whose game was cut short, and
// given to a fresh process, whose next game should then go as in the first one.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanCandyMoveInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"

namespace zarvoroot {

struct KeptByReset {
    bool candybombAni = false;
    bool checkTurntable = false;
    int64_t signalSpecNumber = 0;
    int64_t beforeSwapScore = 0;
    std::map<int64_t, int64_t> newCreateCandyInfos;
    std::vector<int64_t> candyRandList;
    // Copies of the records, so that the two processes share none.
    std::optional<std::vector<BeanCandyMoveInfo>> candyDropInfos;

    static KeptByReset of(const LogicController& logic);
    void into(LogicController& logic) const;
};

}  // namespace zarvoroot
