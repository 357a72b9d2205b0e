/*
 * Carries the steps left as an absolute number, not a change. A value of 0 is real and differs
 * from absent.
 */
#pragma once
// The steps remaining.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewUpdateUserStepOp : GameViewOp {
    std::optional<int64_t> step;

    explicit GameViewUpdateUserStepOp(std::optional<int64_t> step = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_UPDATE_USER_STEP), step(step) {}
};

}  // namespace zarvoroot
