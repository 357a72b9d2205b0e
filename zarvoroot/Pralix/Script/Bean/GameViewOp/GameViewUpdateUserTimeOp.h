#pragma once
// The remaining seconds (999 without a time limit).
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewUpdateUserTimeOp : GameViewOp {
    std::optional<int64_t> time;

    explicit GameViewUpdateUserTimeOp(std::optional<int64_t> time = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_UPDATE_USER_TIME), time(time) {}
};

}  // namespace zarvoroot
