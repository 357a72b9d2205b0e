#pragma once
// The chained flight effects: step rewards, collect flights, the colour candy's glow and bolts and the
// ring-by-ring clear of two colour candies. Keeps a pool of runners, builds each effect's parts, and
// reports each effect's milestones to the match controller.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/MultiplePartAniShow/GameMultiplePartShow.h"

namespace zarvoroot {

class BoxInter;

class MultiplePartAniShowInterface : public ScreenFacade {
  public:
    using RunnerPtr = std::unique_ptr<GameMultiplePartShow>;
    static constexpr size_t kPoolSize = 100;

    // A treasure box's flight starts at the box and hides it.
    explicit MultiplePartAniShowInterface(BoxInter& boxes) : boxes_(boxes) {}

    const char* name() const override { return "MultiplePartAniShowInterface"; }
    void initialize() override;
    void update(double def) override;
    // Every running chain goes back to the pool; nothing is reported.
    void clear() override;
    bool busy() const override { return !multiplePartAniList_.empty(); }

    void showStepReward(const BoardPosPtr& pos);
    void showCollectInfo(int64_t collectType, int64_t type, const BoardPosPtr& pos,
                         const engine::Vec3& targetP);
    void showRayCandy(const BeanBombInfoPtr& bombInfo);
    void hideRayShow(const BoardPosPtr& pos);
    void startCandyRay(const BeanBombInfoPtr& startBombInfo, const PosListPtr& endPosList);
    void showRayToRayBomb(const BoardPosPtr& pos);

    // The kind number of a collected item, as its animation names carry it.
    static int64_t collectKind(int64_t collectType, int64_t type);
    static std::string getCollectAniName(int64_t collectType, int64_t type, int step);

    size_t running() const { return multiplePartAniList_.size(); }
    size_t pooled() const { return multiplePartAniListCache_.size(); }
    // The runner at list index i, or the colour-candy show stored under a cell.
    GameMultiplePartShow* runner(size_t i) const;
    GameMultiplePartShow* rayShow(int64_t row, int64_t column) const;
    const engine::Vec3& stepRewardStartPosition() const { return stepRewardStartPosition_; }

  private:
    struct Entry {
        std::string key;  // a cell key for a colour-candy show, empty otherwise
        RunnerPtr runner;
    };

    RunnerPtr getMultiplePartAniCache();
    void storeMultiplePartAniCache(RunnerPtr runner);
    void run(GameMultiplePartShow::PartList parts, std::string key = {});
    void showTrueRayBomb(const BoardPosPtr& pos);
    static std::string cellKey(int64_t row, int64_t column);

    BoxInter& boxes_;
    std::vector<Entry> multiplePartAniList_;
    std::deque<RunnerPtr> multiplePartAniListCache_;
    engine::Vec3 stepRewardStartPosition_{0.0f};
};

}  // namespace zarvoroot
