/*
 * Bundles one side's bar position and score into a single queued record, so that both change
 * together on screen.
 */
#pragma once
// A side's progress bar: progress 0 to 100 and its score.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewChangeProgressBarOp : GameViewOp {
    std::optional<int64_t> side;
    // The constructor stores this unchecked, so whoever builds the record must keep it within the
    // range.
    std::optional<int64_t> progress;
    std::optional<int64_t> score;

    explicit GameViewChangeProgressBarOp(std::optional<int64_t> side = std::nullopt,
                                         std::optional<int64_t> progress = std::nullopt,
                                         std::optional<int64_t> score = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_CHANGE_PROGRESS_BAR),
          side(side),
          progress(progress),
          score(score) {}
};

}  // namespace zarvoroot
