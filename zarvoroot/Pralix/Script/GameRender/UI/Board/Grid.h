#pragma once
// One board cell on the screen: its row and column, its node under the board's node, and its grid type.
#include <cstdint>

#include "platform/math/Math.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class Grid {
  public:
    explicit Grid(int64_t row = 0, int64_t column = 0, int64_t type = GameConstants::gridtype::NONE);

    void setPos(int64_t row, int64_t column);
    // Records the type.
    void setType(int64_t type);
    // A type without a picture is recorded as NONE.
    void setGridBg();
    TransNode& getRootNode() { return rootNode; }
    void setNodePosition(const engine::Vec3& p);
    engine::Vec3 getNodePosition() const { return rootNode.position; }
    void hide();
    void clear();

    const BoardPos& boardPos() const { return pos; }
    int64_t type() const { return gridType; }

  private:
    BoardPos pos;
    TransNode rootNode;
    int64_t gridType;
};

}  // namespace zarvoroot
