#include "zarvoroot/Pralix/Script/GameRender/UI/MultiplePartAniShow/MultiplePartAniShowInterface.h"

#include "zarvoroot/Pralix/Script/GameRender/UI/Box/BoxInter.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

constexpr int64_t kBoxGoal = 4;
constexpr int64_t kRayToRayStages = 9;

}  // namespace

void MultiplePartAniShowInterface::update(double) {
    reports_.update();
}

void MultiplePartAniShowInterface::showStepReward(const BoardPosPtr& pos) {
    if (!pos) return;
    reports_.add({[pos] { withReceiver([&](GameRenderCallback& cb) { cb.stepRewardStep1Finish(pos); }); },
                  [pos] { withReceiver([&](GameRenderCallback& cb) { cb.stepRewardStep2Finish(pos); }); }});
}

void MultiplePartAniShowInterface::showCollectInfo(int64_t collectType, int64_t type, const BoardPosPtr& pos,
                                                   const engine::Vec3&) {
    debug_log("showCollectInfo collectType:%d type:%d", collectType, type);
    reports_.add({[this, collectType, pos] {
                      if (collectType == kBoxGoal) boxes_.hideBox(pos);
                  },
                  [] {},
                  [collectType, type] {
                      withReceiver([&](GameRenderCallback& cb) { cb.showCollectFinish(collectType, type); });
                  }});
}

void MultiplePartAniShowInterface::showRayCandy(const BeanBombInfoPtr& bombInfo) {
    if (!bombInfo) return;
    reports_.add(
        [bombInfo] { withReceiver([&](GameRenderCallback& cb) { cb.showRayShowFinish(bombInfo); }); });
}

void MultiplePartAniShowInterface::startCandyRay(const BeanBombInfoPtr& startBombInfo,
                                                 const PosListPtr& endPosList) {
    if (!startBombInfo || !endPosList) return;
    for (const auto& pos : *endPosList)
        reports_.add([startBombInfo, pos] {
            withReceiver([&](GameRenderCallback& cb) { cb.candyRayFinish(startBombInfo, pos); });
        });
}

void MultiplePartAniShowInterface::showRayToRayBomb(const BoardPosPtr& pos) {
    if (!pos) return;
    std::vector<PendingReports::Stage> stages;
    for (int64_t step = 1; step <= kRayToRayStages; ++step)
        stages.push_back(
            [pos, step] { withReceiver([&](GameRenderCallback& cb) { cb.RayToRayBombFinish(pos, step); }); });
    reports_.add(std::move(stages));
}

}  // namespace zarvoroot
