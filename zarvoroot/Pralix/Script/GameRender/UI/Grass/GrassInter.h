#pragma once
// The grass patches over the board. Until they are drawn each patch is its cell; a patch shown growing
// reports its end to the match controller on the facade's next update, a resting one never.
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/PendingReports.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class GrassInter : public ScreenFacade {
  public:
    const char* name() const override { return "GrassInter"; }
    void update(double def) override;
    void clear() override;
    bool busy() const override { return !reports_.empty(); }

    // Covers every listed cell that has no grass yet.
    void showGrass(const PosListPtr& posList, std::optional<int64_t> aniType);
    bool isExist(std::optional<int64_t> row, std::optional<int64_t> col) const;

  private:
    std::set<std::pair<int64_t, int64_t>> grassList;
    PendingReports reports_;
};

}  // namespace zarvoroot
