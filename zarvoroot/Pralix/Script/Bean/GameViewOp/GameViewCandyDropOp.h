#pragma once
// A straight fall; never produced. Its code is handled as a traced drop without legs.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewCandyDropOp : GameViewOp {
    BoardPosPtr startPos;
    BoardPosPtr endPos;
    std::optional<int64_t> type;
    std::optional<int64_t> subtype;

    explicit GameViewCandyDropOp(BoardPosPtr startPos = nullptr, BoardPosPtr endPos = nullptr,
                                 std::optional<int64_t> type = std::nullopt,
                                 std::optional<int64_t> subtype = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_CANDY_DROP),
          startPos(std::move(startPos)),
          endPos(std::move(endPos)),
          type(type),
          subtype(subtype) {}
};

}  // namespace zarvoroot
