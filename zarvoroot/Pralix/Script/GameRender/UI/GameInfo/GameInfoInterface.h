#pragma once
// The level panel: steps left with their tips at 10 and 5, the level number, the target (a score or up
// to three things to collect with their remaining counts), the star bar, and the result of the game,
// whose end is reported to the match controller. Collect flights land on the target icons.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "zarvoroot/Pralix/Script/Bean/BeanWinCondition.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewGameInfoOp.h"
#include "zarvoroot/Pralix/Script/GameLogic/ToApp.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/GameInfo/AdventureProgressBar.h"
#include "zarvoroot/common/script/base/render/BaseImageNode.h"

namespace zarvoroot {

class GameInfoInterface : public ScreenFacade, public AnimationOwner {
  public:
    using OptInt = std::optional<int64_t>;
    enum stepstage { STAGE_IDLE = 1, STAGE_PLAY_ANI = 2, STAGE_PLAY_RESULT_ANI = 3 };
    // A collect target: kind (1 candy, 2 obstacle, 3 grass, 4 box), type, count to collect, collected.
    struct BeanCollectInfo {
        int64_t collectType = 0;
        int64_t type = 0;
        int64_t number = 0;
        int64_t userNumber = 0;
    };

    const char* name() const override { return "GameInfoInterface"; }
    void preload() override;
    void initialize() override;
    void update(double def) override;
    void clear() override;
    bool busy() const override { return resultstage == STAGE_PLAY_RESULT_ANI; }

    // The score is shown by the star bar.
    void setUserScore(OptInt) {}
    void showAdventureProgressBar(const BeanStarListPtr& adventureStarProgressInfo);
    void setGradeInfo(OptInt level);
    void setUserStep(OptInt step);
    void initTarget(OptInt score, const BeanCountMapPtr& collectCandyInfo,
                    const BeanCountMapPtr& collectObstacleInfo,
                    const std::optional<GameViewGrassGoal>& grassObj,
                    const std::optional<GameViewBoxGoal>& boxObj);
    void changebarProgress(OptInt progress, OptInt score);
    void setConllectInfo(int64_t collectType, int64_t type, int64_t number);
    // The icon point of the first shown target of that kind and type, or nothing.
    std::optional<engine::Vec3> getCollectPosition(OptInt collectType, OptInt type) const;
    // The matching icons play their animation once and come back to rest.
    void showCollectFinishAni(OptInt collectType, OptInt type);
    // Won: success, then bonus times with the voice; lost: lost. One showGameOverInfoFinish after.
    void showGameOverInfo(std::optional<bool> isWin);
    void animationFinish(const std::string& name) override;

    static std::string getCollectAniName(int64_t collectType, int64_t type);
    // Icon and count points of slot (from 1) among `count` targets; one target's points beyond three.
    static engine::Vec3 iconPosition(size_t count, size_t slot);
    static engine::Vec3 countPosition(size_t count, size_t slot);

    const std::vector<BeanCollectInfo>& targets() const { return collectInfos; }
    const AdventureProgressBar& starBar() const { return *adventrueProgressBar; }

    std::unique_ptr<BaseImageNode> stepBg, gradeBg, targetBg, targetScoreBg;
    std::unique_ptr<AdventureProgressBar> adventrueProgressBar;
    std::unique_ptr<BaseSpineNode> showStepLayer, gameOverLayer;
    std::array<std::unique_ptr<BaseSpineNode>, 3> collecSPtList;
    HudText _useStep, _grade, _targetScore;
    std::vector<BeanCollectInfo> collectInfos;
    // Slot (from 1) to its count text or done mark.
    std::map<size_t, HudText> numberList;
    std::map<size_t, std::unique_ptr<BaseImageNode>> finishList;
    // Slots whose icon pulses.
    std::map<size_t, std::string> currentShowCollect;
    int64_t targetScore = 0;
    int stage = STAGE_IDLE, resultstage = STAGE_IDLE;
    bool gameEnd = false;
    bool _bg_created = false;

  private:
    void _createBg();
    void setTargetScore(int64_t score);
    void initCollectInfo();
    void showStepTip(int flag);
    void showCount(size_t slot);
    void dropCount(size_t slot);
    void dropTargets();
    void hideBackgrounds();

    ToApp toApp_;
};

}  // namespace zarvoroot
