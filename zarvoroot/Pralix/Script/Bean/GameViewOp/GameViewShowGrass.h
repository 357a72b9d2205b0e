/*
 * Sends a list of cells with a single aniType for all of them, so cells that should appear still
 * and cells that should grow have to go in separate records.
 */
#pragma once
// Cells that newly get grass, still or growing.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowGrass : GameViewOp {
    PosListPtr posList;
    std::optional<int64_t> aniType;

    explicit GameViewShowGrass(PosListPtr posList = nullptr, std::optional<int64_t> aniType = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_GRASS),
          posList(std::move(posList)),
          aniType(aniType) {}
};

}  // namespace zarvoroot
