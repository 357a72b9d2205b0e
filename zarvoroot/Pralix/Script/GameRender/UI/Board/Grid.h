#pragma once
// One board cell on the screen: its row and column, its node under the board's node, its grid type and
// the light or dark cell picture of that type (none for holes and see-through cells).
#include <cstdint>
#include <memory>

#include "platform/math/Math.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/base/render/BaseImageNode.h"
#include "zarvoroot/common/script/base/render/BaseTextNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class Grid {
  public:
    explicit Grid(int64_t row = 0, int64_t column = 0, int64_t type = GameConstants::gridtype::NONE);

    void setPos(int64_t row, int64_t column);
    // Records the type; a drawn cell whose picture exists changes it for the new type's.
    void setType(int64_t type);
    // Shows the type's picture, made when missing; NONE and SOLID_NONE are recorded as NONE and show none.
    void setGridBg();
    TransNode& getRootNode() { return rootNode; }
    void setNodePosition(const engine::Vec3& p);
    engine::Vec3 getNodePosition() const { return rootNode.position; }
    void hide();
    // Hides the picture and drops it.
    void clear();
    // A development aid: the row number and the column number, run together, at the cell's centre.
    void showGridTxtId();

    const BoardPos& boardPos() const { return pos; }
    int64_t type() const { return gridType; }
    // The cell picture, or nullptr.
    const BaseImageNode* image() const { return bgImg.get(); }

  private:
    void makeImage();

    BoardPos pos;
    TransNode rootNode;
    int64_t gridType;
    std::unique_ptr<BaseImageNode> bgImg;
    std::unique_ptr<BaseTextNode> idText;
};

}  // namespace zarvoroot
