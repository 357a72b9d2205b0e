#include "zarvoroot/Pralix/Script/GameRender/UI/GameInfo/GameInfoInterface.h"

#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

constexpr int64_t kCandyGoal = 1, kObstacleGoal = 2, kGrassGoal = 3, kBoxGoal = 4;
// Until the panel is drawn, flights land at the top of the screen.
constexpr double kPanelDrop = 200;

}  // namespace

void GameInfoInterface::update(double) {
    reports_.update();
}

void GameInfoInterface::clear() {
    reports_.clear();
    targets_.clear();
    level_ = step_ = scoreTarget_ = progress_ = score_ = std::nullopt;
}

void GameInfoInterface::initTarget(OptInt score, const BeanCountMapPtr& collectCandyInfo,
                                   const BeanCountMapPtr& collectObstacleInfo,
                                   const std::optional<GameViewGrassGoal>& grassObj,
                                   const std::optional<GameViewBoxGoal>& boxObj) {
    targets_.clear();
    scoreTarget_ = score;
    if (collectCandyInfo)
        for (const auto& [type, number] : *collectCandyInfo) targets_[{kCandyGoal, type}] = Target{number, 0};
    if (collectObstacleInfo)
        for (const auto& [type, number] : *collectObstacleInfo)
            targets_[{kObstacleGoal, type}] = Target{number, 0};
    if (grassObj) targets_[{kGrassGoal, 1}] = Target{grassObj->grassNum, grassObj->userCollectNum};
    if (boxObj) targets_[{kBoxGoal, 1}] = Target{boxObj->boxNum, boxObj->userCollectNum};
}

void GameInfoInterface::changebarProgress(OptInt progress, OptInt score) {
    progress_ = progress;
    score_ = score;
}

void GameInfoInterface::setConllectInfo(int64_t collectType, int64_t type, int64_t number) {
    if (auto it = targets_.find({collectType, type}); it != targets_.end()) it->second.collected = number;
}

std::optional<engine::Vec3> GameInfoInterface::getCollectPosition(OptInt collectType, OptInt type) const {
    if (!collectType || !type || !targets_.count({*collectType, *type})) return std::nullopt;
    return engine::Vec3(0.0f, static_cast<float>(baseConstants().screenhight / 2 - gScale(kPanelDrop)), 0.0f);
}

void GameInfoInterface::showGameOverInfo(std::optional<bool> isWin) {
    auto finished = [] { withReceiver([](GameRenderCallback& cb) { cb.showGameOverInfoFinish(); }); };
    if (isWin.value_or(false))
        reports_.add({[this] { toApp_.playBonusTime(); }, finished});
    else
        reports_.add(finished);
}

}  // namespace zarvoroot
