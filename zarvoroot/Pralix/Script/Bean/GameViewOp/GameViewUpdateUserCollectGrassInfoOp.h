/*
 * Holds a single total, just as the box update does. The two differ only in class and opType, so
 * check either before reading collectInfo.
 */
#pragma once
// Grass cells collected so far.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewUpdateUserCollectGrassInfoOp : GameViewOp {
    std::optional<int64_t> collectInfo;

    explicit GameViewUpdateUserCollectGrassInfoOp(std::optional<int64_t> collectInfo = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_UPDATE_USER_COLLECT_GRASS_INFO),
          collectInfo(collectInfo) {}
};

}  // namespace zarvoroot
