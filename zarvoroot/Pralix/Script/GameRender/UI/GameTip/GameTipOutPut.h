#pragma once
// The drop-exit arrow of one column: a looping bone animation in front of everything on the board.
#include <memory>

#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

namespace zarvoroot {

class GameTipOutPut {
  public:
    GameTipOutPut();

    void showTip(const engine::Vec3& p);
    void hide();
    void update(double def);

    std::unique_ptr<BaseSpineNode> obj;
};

}  // namespace zarvoroot
