/*
 * Builds a fresh list on each set-up, so a list handed out earlier keeps its old cells.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicPosList.h"

namespace zarvoroot {

void LogicPosList::setPosListByJsonList(const std::vector<LevelCell>& cells) {
    posList = std::make_shared<PosList>();
    for (const LevelCell& cell : cells)
        if (cell.row && cell.column) posList->push_back(makePos(*cell.row, *cell.column));
}

}  // namespace zarvoroot
