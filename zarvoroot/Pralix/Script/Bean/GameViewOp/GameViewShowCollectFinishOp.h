/*
 * Identifies a finished group of flights by the pair collectType and type, with no position. Both
 * have the same type, so a swapped pair compiles and names a different group.
 */
#pragma once
// Every flight of a kind and type has arrived.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowCollectFinishOp : GameViewOp {
    std::optional<int64_t> collectType;
    std::optional<int64_t> type;

    explicit GameViewShowCollectFinishOp(std::optional<int64_t> collectType = std::nullopt,
                                         std::optional<int64_t> type = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_COLLECT_FINISH),
          collectType(collectType),
          type(type) {}
};

}  // namespace zarvoroot
