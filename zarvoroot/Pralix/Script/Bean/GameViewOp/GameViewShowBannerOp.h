/*
 * Asks for a banner chosen by one number.
 */
#pragma once
// A banner over the board.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowBannerOp : GameViewOp {
    std::optional<int64_t> type;

    // Being explicit, it keeps a bare number from silently turning into a banner record.
    explicit GameViewShowBannerOp(std::optional<int64_t> type = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_BANNER), type(type) {}
};

}  // namespace zarvoroot
