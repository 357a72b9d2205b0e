#pragma once
// An animation of the box whose top-left cell is boxPos.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowBoxAni : GameViewOp {
    BoardPosPtr boxPos;
    std::optional<int64_t> aniType;

    explicit GameViewShowBoxAni(BoardPosPtr boxPos = nullptr, std::optional<int64_t> aniType = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_BOX_ANI),
          boxPos(std::move(boxPos)),
          aniType(aniType) {}
};

}  // namespace zarvoroot
