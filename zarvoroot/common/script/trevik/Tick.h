#pragma once
// The context of one init, tick or reset pass, made fresh by the tree for every pass.
#include <cstdint>

namespace host {
class EffectTarget;
}

namespace zarvoroot::tvk {

class BehaviorTree;
class Blackboard;

struct Tick {
    // Node visits one pass may make, so that no description holds the frame for ever.
    static constexpr int64_t kVisitBudget = 100000;

    BehaviorTree* tree = nullptr;
    host::EffectTarget* target = nullptr;
    Blackboard* blackboard = nullptr;
    Blackboard* nodestage = nullptr;
    int64_t visitsLeft = kVisitBudget;

    // Counts one node visit; false once the pass has used up its budget.
    bool spend() { return --visitsLeft >= 0; }
    bool exhausted() const { return visitsLeft < 0; }
};

}  // namespace zarvoroot::tvk
