/*
 * Fetches a cell's screen point from the board facade on first use and caches it.
 */
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

#include "zarvoroot/Pralix/Script/GameGlobals.h"

namespace zarvoroot {

engine::Vec3 BoardPos::getPos() {
    if (pos) return *pos;
    if (!g_board_interface) return engine::Vec3(0.0f);
    pos = g_board_interface->getBasePoint(row, column);
    return *pos;
}

}  // namespace zarvoroot
