#pragma once
// The treasure boxes of the current game: made from the box records, activated when the match
// controller says so (boxScaleAniDidFinish follows the opening), hidden by their collect flight.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBox.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Box/Box.h"

namespace zarvoroot {

class BoxInter : public ScreenFacade {
  public:
    const char* name() const override { return "BoxInter"; }
    void update(double def) override;
    // Every box hidden and forgotten.
    void clear() override;
    bool busy() const override;

    void showBoxes(const BeanBoxListPtr& list);
    // Scale opens the box whose top-left cell is boxPos.
    void showBoxAni(const BoardPosPtr& boxPos, std::optional<int64_t> aniType);
    // Hides and forgets every box whose top-left cell is boxPos.
    void hideBox(const BoardPosPtr& boxPos);
    // The screen point of the box's centre, (0, 0, 0) without such a box.
    engine::Vec3 getCenterPoint(const BoardPosPtr& pos) const;

    // The boxes in the order they were made; nullptr before the first and after a clear.
    const std::vector<BoxPtr>* boxes() const { return boxList ? &*boxList : nullptr; }

  private:
    // The index of the first box whose top-left cell is pos, or nothing.
    std::optional<size_t> find(const BoardPosPtr& pos) const;

    std::optional<std::vector<BoxPtr>> boxList;
};

}  // namespace zarvoroot
