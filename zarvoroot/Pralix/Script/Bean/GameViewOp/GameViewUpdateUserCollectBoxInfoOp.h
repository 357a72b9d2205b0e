/*
 * Carries the box count as one running total, so a handler replaces the number it shows with this
 * one and does not add to it.
 */
#pragma once
// Boxes collected so far.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewUpdateUserCollectBoxInfoOp : GameViewOp {
    std::optional<int64_t> collectInfo;

    explicit GameViewUpdateUserCollectBoxInfoOp(std::optional<int64_t> collectInfo = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_UPDATE_USER_COLLECT_BOX_INFO),
          collectInfo(collectInfo) {}
};

}  // namespace zarvoroot
