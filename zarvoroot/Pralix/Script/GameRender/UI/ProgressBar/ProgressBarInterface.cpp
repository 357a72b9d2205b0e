#include "zarvoroot/Pralix/Script/GameRender/UI/ProgressBar/ProgressBarInterface.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

namespace gc = GameConstants;

void ProgressBarInterface::showProgress() {
    shown_ = true;
    bars_[gc::Side::Left] = {0, 0};
    bars_[gc::Side::Right] = {0, 0};
}

void ProgressBarInterface::changebarProgress(OptInt side, OptInt progress, OptInt score) {
    bars_[side == gc::Side::Left ? gc::Side::Left : gc::Side::Right] = {progress, score};
}

}  // namespace zarvoroot
