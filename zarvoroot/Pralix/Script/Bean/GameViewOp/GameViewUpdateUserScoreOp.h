/*
 * Wraps one total score. Absent means that no score was given, while 0 is a real score, and the
 * optional keeps them apart.
 */
#pragma once
// The player's total score; never produced.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewUpdateUserScoreOp : GameViewOp {
    std::optional<int64_t> score;

    explicit GameViewUpdateUserScoreOp(std::optional<int64_t> score = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_UPDATE_USER_SCORE), score(score) {}
};

}  // namespace zarvoroot
