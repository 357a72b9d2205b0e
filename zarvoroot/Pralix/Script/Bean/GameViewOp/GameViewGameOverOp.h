/*
 * Reports the end of a match with one optional flag.
 */
#pragma once
// The result of a match.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewGameOverOp : GameViewOp {
    // Test has_value() and the value separately: a lost match holds false, yet the optional itself
    // still converts to true.
    std::optional<bool> iswin;

    explicit GameViewGameOverOp(std::optional<bool> iswin = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_GAME_OVER), iswin(iswin) {}
};

}  // namespace zarvoroot
