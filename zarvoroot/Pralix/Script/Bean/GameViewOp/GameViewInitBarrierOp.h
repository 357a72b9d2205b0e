#pragma once
// Places the obstacle stacks of the grid (only cells holding obstacles).
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanGrid.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGridBarrierInfo.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewInitBarrierOp : GameViewOp {
    BeanGridPtr<BeanGridBarrierInfo> gridBarrList;

    explicit GameViewInitBarrierOp(BeanGridPtr<BeanGridBarrierInfo> gridBarrList = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_INIT_BARRIER),
          gridBarrList(std::move(gridBarrList)) {}
};

}  // namespace zarvoroot
