/*
 * Creates the two bars together and routes each call to one or both of them. Since they are made
 * as a pair, testing leftBar answers for both, and calls made before initialize do nothing.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/ProgressBar/ProgressBarInterface.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

namespace gc = GameConstants;

void ProgressBarInterface::initialize() {
    leftBar = std::make_unique<ProgressBar>(gc::Side::Left);
    rightBar = std::make_unique<ProgressBar>(gc::Side::Right);
}

ProgressBar* ProgressBarInterface::select(OptInt side) const {
    // An absent side compares unequal to Left and so selects the right bar.
    return side == gc::Side::Left ? leftBar.get() : rightBar.get();
}

const ProgressBar* ProgressBarInterface::bar(OptInt side) const {
    return select(side);
}

void ProgressBarInterface::update(double def) {
    if (!leftBar) return;
    leftBar->update(def);
    rightBar->update(def);
}

void ProgressBarInterface::clear() {
    if (!leftBar) return;
    leftBar->clear();
    rightBar->clear();
}

void ProgressBarInterface::showProgress() {
    if (!leftBar) return;
    for (auto* b : {leftBar.get(), rightBar.get()}) {
        b->showBarInit();
        b->setUserScore(0);
    }
}

void ProgressBarInterface::changebarProgress(OptInt side, OptInt progress, OptInt score) {
    // An absent progress or score counts as 0, not as unchanged.
    if (auto* b = select(side)) b->changebarProgress(progress.value_or(0), score.value_or(0));
}

void ProgressBarInterface::setbarProgress(OptInt side, OptInt progress) {
    // Passing the bar's own userScore back in leaves the score as it was.
    if (auto* b = select(side)) b->setbarProgress(progress.value_or(0), b->userScore);
}

}  // namespace zarvoroot
