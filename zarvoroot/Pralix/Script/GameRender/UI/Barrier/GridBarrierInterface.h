#pragma once
// The obstacle stacks of the board's cells: builds them for a game, plays their explosions, reports
// each explosion's end to the match controller before it changes the stack (a double ice becomes a
// single one, any other obstacle goes), and glides the stacks of a turning turntable.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanGrid.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGridBarrierInfo.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Barrier/GridBarrier.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class GridBarrierInterface : public ScreenFacade {
  public:
    const char* name() const override { return "GridBarrierInterface"; }
    void update(double def) override;
    // Every obstacle goes.
    void clear() override;
    // True while an explosion or a glide is under way.
    bool busy() const override;

    void initBarrierList(const BeanGridPtr<BeanGridBarrierInfo>& gridBarrList);
    // Stops at the first record whose cell has no stack.
    void showBarrierBomb(const BeanBarrierListPtr& barrInfoList);
    // The stacks of the 2 by 2 block at pos glide one step round it.
    void turntableAni(const BoardPosPtr& pos, std::optional<int64_t> type);
    void handleBarrBombFinish(int64_t row, int64_t column, int64_t type);
    void delGridBarr(int64_t row, int64_t column);

    // The stack of a cell, or nullptr.
    GridBarrierPtr getGridBarr(int64_t row, int64_t column) const;
    // The layer types of a cell's stack, empty for none.
    std::vector<int64_t> stackAt(int64_t row, int64_t column) const;

  private:
    std::optional<std::map<int64_t, std::map<int64_t, GridBarrierPtr>>> gridBarrList;
};

}  // namespace zarvoroot
