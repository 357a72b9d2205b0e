#pragma once
// The treasure boxes over the board. Until they are drawn each box is its top-left cell and size; the
// opening reports its end to the match controller on the facade's next update.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/math/Math.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBox.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/PendingReports.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class BoxInter : public ScreenFacade {
  public:
    using Cell = std::pair<int64_t, int64_t>;

    const char* name() const override { return "BoxInter"; }
    void update(double def) override;
    void clear() override;
    bool busy() const override { return !reports_.empty(); }

    void showBoxes(const BeanBoxListPtr& list);
    // Scale opens the box at boxPos; boxScaleAniDidFinish follows.
    void showBoxAni(const BoardPosPtr& boxPos, std::optional<int64_t> aniType);
    void hideBox(const BoardPosPtr& boxPos);
    // The screen point of the box's centre, (0, 0, 0) without such a box.
    engine::Vec3 getCenterPoint(const BoardPosPtr& pos) const;

    // Top-left cell to rows and columns covered.
    const std::map<Cell, Cell>& boxes() const { return boxes_; }

  private:
    std::map<Cell, Cell> boxes_;
    PendingReports reports_;
};

}  // namespace zarvoroot
