#pragma once
// The drop-exit arrows and the turntables. Until they are drawn each arrow is its cell and each
// turntable its top-left cell and direction; listing a turntable that already stands turns it.
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "zarvoroot/Pralix/Script/Bean/BeanTurntableInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class GameTipInterface : public ScreenFacade {
  public:
    using Cell = std::pair<int64_t, int64_t>;

    const char* name() const override { return "GameTipInterface"; }
    void clear() override;

    // An arrow on each listed cell of columns 1 to 9.
    void showOutputList(const PosListPtr& posList);
    // Builds the turntables not built yet; each one built before starts the render controller's
    // turntableAni.
    void showTurntable(const BeanTurntableListPtr& list);

    const std::set<Cell>& outputs() const { return outputs_; }
    const std::map<Cell, int64_t>& turntables() const { return turntables_; }

  private:
    std::set<Cell> outputs_;
    std::map<Cell, int64_t> turntables_;
};

}  // namespace zarvoroot
