#pragma once
// The obstacle stacks of the board's cells. Until they are drawn each stack is its list of layer types;
// an explosion reports its end to the match controller on the facade's next update and then changes
// the stack (a double ice becomes a single one, any other layer goes).
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanBarrierInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGrid.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGridBarrierInfo.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/PendingReports.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class GridBarrierInterface : public ScreenFacade {
  public:
    using Cell = std::pair<int64_t, int64_t>;

    const char* name() const override { return "GridBarrierInterface"; }
    void update(double def) override;
    void clear() override;
    bool busy() const override { return !reports_.empty(); }

    void initBarrierList(const BeanGridPtr<BeanGridBarrierInfo>& gridBarrList);
    // Stops at the first record whose cell has no stack.
    void showBarrierBomb(const BeanBarrierListPtr& barrInfoList);
    // The stacks of the 2 by 2 block at pos move one step round it.
    void turntableAni(const BoardPosPtr& pos, std::optional<int64_t> type);

    // The layer types of a cell's stack, empty for none.
    std::vector<int64_t> stackAt(int64_t row, int64_t column) const;

  private:
    void handleBarrBombFinish(int64_t row, int64_t column, int64_t type);

    std::map<Cell, std::vector<int64_t>> stacks_;
    PendingReports reports_;
};

}  // namespace zarvoroot
