#pragma once
// The flying effects: step rewards, collect flights, the colour bomb's glow and bolts and the clear of
// two colour bombs. Until they are drawn each effect reports its stages to the match controller, one
// per update of the facade.
#include <cstdint>
#include <optional>

#include "platform/math/Math.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/PendingReports.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class BoxInter;

class MultiplePartAniShowInterface : public ScreenFacade {
  public:
    // A treasure box's flight hides the box it starts from.
    explicit MultiplePartAniShowInterface(BoxInter& boxes) : boxes_(boxes) {}

    const char* name() const override { return "MultiplePartAniShowInterface"; }
    void update(double def) override;
    void clear() override { reports_.clear(); }
    bool busy() const override { return !reports_.empty(); }

    void showStepReward(const BoardPosPtr& pos);
    void showCollectInfo(int64_t collectType, int64_t type, const BoardPosPtr& pos,
                         const engine::Vec3& targetP);
    void showRayCandy(const BeanBombInfoPtr& bombInfo);
    void hideRayShow(const BoardPosPtr&) {}
    void startCandyRay(const BeanBombInfoPtr& startBombInfo, const PosListPtr& endPosList);
    void showRayToRayBomb(const BoardPosPtr& pos);

  private:
    BoxInter& boxes_;
    PendingReports reports_;
};

}  // namespace zarvoroot
