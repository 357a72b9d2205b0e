/*
 * Writes the size and controller into board_, the context that the engine's parts share by
 * reference.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicBomb.h"

namespace zarvoroot {

void LogicBomb::init(int64_t rowCount, int64_t columnCount, LogicBombDelegate* controller) {
    board_.maxRow = rowCount;
    board_.maxCol = columnCount;
    board_.controller = controller;
    wait_.reset();
}

}  // namespace zarvoroot
