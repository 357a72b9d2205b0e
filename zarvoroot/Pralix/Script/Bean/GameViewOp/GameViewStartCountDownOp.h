#pragma once
// Sets the clock (isInit true) or starts it (both fields absent).
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewStartCountDownOp : GameViewOp {
    std::optional<int64_t> time;
    std::optional<bool> isInit;

    explicit GameViewStartCountDownOp(std::optional<int64_t> time = std::nullopt,
                                      std::optional<bool> isInit = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_START_COUNT_DOWN), time(time), isInit(isInit) {}
};

}  // namespace zarvoroot
