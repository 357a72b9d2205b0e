/*
 * Passes the whole list of boxes in one record. The default null means no list was given, unlike a
 * list without entries.
 */
#pragma once
// The treasure boxes.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BeanBox.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

struct GameViewShowBox : GameViewOp {
    BeanBoxListPtr boxList;

    explicit GameViewShowBox(BeanBoxListPtr boxList = nullptr)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_BOX), boxList(std::move(boxList)) {}
};

}  // namespace zarvoroot
