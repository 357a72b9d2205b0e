#pragma once
// The level panel: level number, steps left, the star bar and the collect targets. Until it is drawn it
// keeps what it shows; the target slots answer where a collect flight lands, and the result display
// reports its end to the match controller a frame after each of its stages.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/math/Math.h"
#include "zarvoroot/Pralix/Script/Bean/BeanWinCondition.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewGameInfoOp.h"
#include "zarvoroot/Pralix/Script/GameLogic/ToApp.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/PendingReports.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class GameInfoInterface : public ScreenFacade {
  public:
    using OptInt = std::optional<int64_t>;
    // A shown target: the count to collect and the count collected.
    struct Target {
        int64_t number = 0;
        int64_t collected = 0;
    };
    // Targets by collect kind (1 candy, 2 obstacle, 3 grass, 4 box) and type.
    using Targets = std::map<std::pair<int64_t, int64_t>, Target>;

    const char* name() const override { return "GameInfoInterface"; }
    void update(double def) override;
    void clear() override;
    bool busy() const override { return !reports_.empty(); }

    void setUserScore(OptInt) {}
    void showAdventureProgressBar(const BeanStarListPtr&) {}
    void setGradeInfo(OptInt level) { level_ = level; }
    void setUserStep(OptInt step) { step_ = step; }
    void initTarget(OptInt score, const BeanCountMapPtr& collectCandyInfo,
                    const BeanCountMapPtr& collectObstacleInfo,
                    const std::optional<GameViewGrassGoal>& grassObj,
                    const std::optional<GameViewBoxGoal>& boxObj);
    void changebarProgress(OptInt progress, OptInt score);
    void setConllectInfo(int64_t collectType, int64_t type, int64_t number);
    // The point a collect flight lands at, or nothing when no shown target matches.
    std::optional<engine::Vec3> getCollectPosition(OptInt collectType, OptInt type) const;
    void showCollectFinishAni(OptInt, OptInt) {}
    // A won game plays the bonus-time voice before the end is reported.
    void showGameOverInfo(std::optional<bool> isWin);

    const Targets& targets() const { return targets_; }
    OptInt level() const { return level_; }
    OptInt step() const { return step_; }

  private:
    Targets targets_;
    OptInt level_, step_, scoreTarget_, progress_, score_;
    PendingReports reports_;
    ToApp toApp_;
};

}  // namespace zarvoroot
