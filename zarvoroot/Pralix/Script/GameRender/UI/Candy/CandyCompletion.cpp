/*
 * Runs the held completion once, and lets a takeover report only a bounded chain.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Candy/CandyCompletion.h"

namespace zarvoroot {

void CandyCompletion::report() {
    if (!done_) return;
    Done done = std::move(done_);
    // A moved-from function's state is unspecified.
    done_ = nullptr;
    done();
}

void CandyCompletion::takeOver(const std::function<void()>& cutShort, int rounds) {
    for (int i = 0; i < rounds && done_; ++i) {
        if (cutShort) cutShort();
        report();
    }
    drop();
}

}  // namespace zarvoroot
