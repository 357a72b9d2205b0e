#pragma once
// A combo announcement for one side.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

// One special candy of a combo announcement.
struct GameViewComboTypeInfo {
    int64_t type = 0;
    int64_t subtype = 0;
};

// For a Combo the cascade count; for a Boom one special candy, for a Powerup the two swapped.
struct GameViewComboData {
    std::optional<int64_t> number;
    std::vector<GameViewComboTypeInfo> typeList;
};
using GameViewComboDataPtr = std::shared_ptr<GameViewComboData>;

struct GameViewShowComboOp : GameViewOp {
    std::optional<int64_t> comboType;
    std::optional<int64_t> side;
    GameViewComboDataPtr data;

    explicit GameViewShowComboOp(std::optional<int64_t> comboType = std::nullopt,
                                 std::optional<int64_t> side = std::nullopt,
                                 GameViewComboDataPtr data = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_COMBO),
          comboType(comboType),
          side(side),
          data(std::move(data)) {}
};

}  // namespace zarvoroot
