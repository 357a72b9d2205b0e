#pragma once
// The game's process-wide handles. Each is set by its owner and cleared when the owner goes;
// tests may point them at their own objects.
#include <cstdint>

#include "platform/math/Math.h"

namespace zarvoroot {

// A board cell named by its row and column, counted from 1; not limited to the board.
struct BoardCell {
    int64_t row = 0;
    int64_t column = 0;
};

// The board facade: converts between cells and screen points (pixels from the screen centre, y up).
class BoardFacade {
  public:
    virtual ~BoardFacade() = default;
    // The screen point of a cell, also of a spawn cell above the board.
    virtual engine::Vec3 getBasePoint(int64_t row, int64_t column) = 0;
    // The cell under a screen point.
    virtual BoardCell getBoardPointByPos(const engine::Vec3& point) = 0;
};

// The game screen's render controller; defined with the screen.
class GameRenderInterface;

inline BoardFacade* g_board_interface = nullptr;
inline GameRenderInterface* g_game_interface = nullptr;

}  // namespace zarvoroot
