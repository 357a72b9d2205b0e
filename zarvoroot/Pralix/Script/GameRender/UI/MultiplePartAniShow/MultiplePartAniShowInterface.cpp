/*
 * Turns game events into chains of animation parts and plays each chain on a runner taken from a
 * pool. A show method builds its parts with the small helpers below, hangs its reports on their
 * callbacks and hands the list to run, which files the runner in multiplePartAniList_. From there
 * update drives it, and a runner found idle goes back to the pool on the next update. The
 * colour-candy glow is filed under a cell key, so that hideRayShow can find it again.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/MultiplePartAniShow/MultiplePartAniShowInterface.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Box/BoxInter.h"
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace layer = UIGlobal::layer_num;

constexpr int64_t kCandyGoal = 1, kObstacleGoal = 2, kGrassGoal = 3, kBoxGoal = 4;
constexpr int kRayToRayStages = 9;
// In design units: flight passes them through gScale, so callers must not scale them first.
constexpr double kStepRewardSpeed = 4582, kFlightSpeed = 1500;

// A part on the flights' layer that stands at `at`; give it an end point and a speed to move.
GameAniInfo part(std::string name, bool loop, const engine::Vec3& at) {
    GameAniInfo info;
    info.aniName = std::move(name);
    info.layer = layer::L_N_BOMB_SCORE;
    info.loop = loop;
    info.startPosition = at;
    return info;
}

// The animation loops so that the move is what ends the part. A one-shot animation shorter than
// the flight would end it early, and the moveFinishCallback that reports the arrival would not be
// called.
GameAniInfo flight(std::string name, const engine::Vec3& from, const engine::Vec3& to, double designSpeed,
                   bool curve) {
    GameAniInfo info = part(std::move(name), true, from);
    info.targetposition = to;
    info.speed = gScale(designSpeed);
    info.curveMove = curve;
    return info;
}

// Standing at `at`, turned toward `toward`.
GameAniInfo aimed(std::string name, const engine::Vec3& at, const engine::Vec3& toward) {
    GameAniInfo info = part(std::move(name), false, at);
    info.rotation = true;
    // The target serves for the direction here; no speed is set to go with it.
    info.targetposition = toward;
    return info;
}

// Dereferences pos unchecked, so callers test it for null first.
engine::Vec3 pointOf(const BoardPosPtr& pos) {
    return pos->getPos();
}

}  // namespace

void MultiplePartAniShowInterface::initialize() {
    // Running shows go to the pool first and are then destroyed with it, so a second call starts
    // again with exactly kPoolSize fresh runners.
    clear();
    multiplePartAniListCache_.clear();
    for (size_t i = 0; i < kPoolSize; ++i)
        multiplePartAniListCache_.push_back(std::make_unique<GameMultiplePartShow>());
    const auto& bc = baseConstants();
    // Measured from the screen's centre with y upward: at scale 1 on a 640 by 960 screen this is
    // (-320 + 79, 480 - 59) = (-241, 421), near the top left corner.
    stepRewardStartPosition_ = engine::Vec3(static_cast<float>(-bc.screenwidth / 2 + gScale(79)),
                                            static_cast<float>(bc.screenhight / 2 - gScale(59)), 0.0f);
}

MultiplePartAniShowInterface::RunnerPtr MultiplePartAniShowInterface::getMultiplePartAniCache() {
    // An empty pool is no error: a new runner is made and joins the pool when its show is over, so
    // the pool can grow past kPoolSize.
    if (multiplePartAniListCache_.empty()) return std::make_unique<GameMultiplePartShow>();
    RunnerPtr runner = std::move(multiplePartAniListCache_.front());
    multiplePartAniListCache_.pop_front();
    return runner;
}

void MultiplePartAniShowInterface::storeMultiplePartAniCache(RunnerPtr runner) {
    // Hiding comes first, so a pooled runner has no parts left to play and its sprite is off the
    // screen.
    runner->hide();
    multiplePartAniListCache_.push_back(std::move(runner));
}

// The separator keeps cells apart: row 1, column 11 gives "1x11", row 11, column 1 gives "11x1".
// The result is never empty, so it can't be taken for the empty key of an unkeyed show.
std::string MultiplePartAniShowInterface::cellKey(int64_t row, int64_t column) {
    return std::to_string(row) + "x" + std::to_string(column);
}

// With a key, at most one show exists per cell, and a new one takes over the old one's list entry.
// Without a key the show is appended, so any number can play side by side. The raw pointer is
// taken before the runner is moved into the list, and stays good because the runner itself does
// not move.
void MultiplePartAniShowInterface::run(GameMultiplePartShow::PartList parts, std::string key) {
    RunnerPtr runner = getMultiplePartAniCache();
    GameMultiplePartShow* started = runner.get();
    if (!key.empty()) {
        for (auto& entry : multiplePartAniList_) {
            if (entry.key != key) continue;
            // The show it displaces goes back to the pool.
            storeMultiplePartAniCache(std::move(entry.runner));
            entry.runner = std::move(runner);
            started->start(std::move(parts));
            return;
        }
    }
    multiplePartAniList_.push_back({std::move(key), std::move(runner)});
    started->start(std::move(parts));
}

void MultiplePartAniShowInterface::update(double def) {
    // Indexing with a fresh size check tolerates a part callback that starts another show and
    // makes the vector grow; such a show is updated in the same pass.
    for (size_t i = 0; i < multiplePartAniList_.size();) {
        GameMultiplePartShow* runner = multiplePartAniList_[i].runner.get();
        // A show that ends during its own update is collected on the next one, and busy() counts
        // it until then.
        if (runner->isIdle()) {
            storeMultiplePartAniCache(std::move(multiplePartAniList_[i].runner));
            // The next entry slides into slot i, so i must not advance.
            multiplePartAniList_.erase(multiplePartAniList_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        runner->update(def);
        ++i;
    }
}

void MultiplePartAniShowInterface::clear() {
    for (auto& entry : multiplePartAniList_)
        if (entry.runner) storeMultiplePartAniCache(std::move(entry.runner));
    multiplePartAniList_.clear();
}

GameMultiplePartShow* MultiplePartAniShowInterface::runner(size_t i) const {
    return i < multiplePartAniList_.size() ? multiplePartAniList_[i].runner.get() : nullptr;
}

GameMultiplePartShow* MultiplePartAniShowInterface::rayShow(int64_t row, int64_t column) const {
    const std::string key = cellKey(row, column);
    for (const auto& entry : multiplePartAniList_)
        if (entry.key == key) return entry.runner.get();
    return nullptr;
}

// Candies keep their type as kind. Rope and stone share kind 11, while another obstacle of type t
// gets 10 + t. Grass and boxes have one kind each, whatever the type, and an unknown goal is
// treated like a candy.
int64_t MultiplePartAniShowInterface::collectKind(int64_t collectType, int64_t type) {
    namespace bt = GameConstants::BarrierType;
    switch (collectType) {
        case kCandyGoal:
            return type;
        case kObstacleGoal:
            if (type == bt::ROPE || type == bt::STONE) return 11;
            return 10 + type;
        case kGrassGoal:
            return 13;
        case kBoxGoal:
            return 14;
        default:
            return type;
    }
}

// Steps 1 and 2 depend on the kind: grass at step 2 gives "collect_nor_13_2". Step 3 is common to
// all kinds.
std::string MultiplePartAniShowInterface::getCollectAniName(int64_t collectType, int64_t type, int step) {
    if (step == 3) return "collect_all_3";
    return "collect_nor_" + std::to_string(collectKind(collectType, type)) + "_" + std::to_string(step);
}

void MultiplePartAniShowInterface::showStepReward(const BoardPosPtr& pos) {
    if (!pos) return;
    const engine::Vec3 p = pointOf(pos);
    const engine::Vec3 start = stepRewardStartPosition_;
    GameAniInfo glow = aimed("reward_1", start, p);
    // The callbacks run in later frames, after this call has returned, so they capture pos by
    // value rather than by reference.
    glow.aniFinishCallback = [pos] {
        withReceiver([&](GameRenderCallback& cb) { cb.stepRewardStep1Finish(pos); });
    };
    GameAniInfo bolt = flight("reward_2", start, p, kStepRewardSpeed, false);
    bolt.rotation = true;
    bolt.moveFinishCallback = [pos] {
        withReceiver([&](GameRenderCallback& cb) { cb.stepRewardStep2Finish(pos); });
    };
    GameAniInfo burst = part("reward_3", false, p);
    burst.rotation = true;
    run({std::move(glow), std::move(bolt), std::move(burst)});
}

void MultiplePartAniShowInterface::showCollectInfo(int64_t collectType, int64_t type, const BoardPosPtr& pos,
                                                   const engine::Vec3& targetP) {
    if (!pos) return;
    debug_log("showCollectInfo collectType:%d type:%d ROW:%d column:%d", collectType, type, pos->row,
              pos->column);
    // A box's flight starts from the centre BoxInter reports, not from the cell's own point.
    const engine::Vec3 p = collectType == kBoxGoal ? boxes_.getCenterPoint(pos) : pointOf(pos);
    GameAniInfo light = part(getCollectAniName(collectType, type, 1), false, p);
    // The box stays visible under the light and is hidden when that animation ends, just as the
    // flight takes over.
    if (collectType == kBoxGoal) light.aniFinishCallback = [this, pos] { boxes_.hideBox(pos); };
    GameAniInfo fly = flight(getCollectAniName(collectType, type, 2), p, targetP, kFlightSpeed, true);
    // The collection is reported when the flight reaches targetP, before the closing part plays
    // there.
    fly.moveFinishCallback = [collectType, type] {
        withReceiver([&](GameRenderCallback& cb) { cb.showCollectFinish(collectType, type); });
    };
    run({std::move(light), std::move(fly), part(getCollectAniName(collectType, type, 3), false, targetP)});
}

void MultiplePartAniShowInterface::showRayCandy(const BeanBombInfoPtr& bombInfo) {
    if (!bombInfo || !bombInfo->pos) return;
    const engine::Vec3 p = pointOf(bombInfo->pos);
    GameAniInfo glow = part("bigrays", false, p);
    glow.aniFinishCallback = [bombInfo] {
        withReceiver([&](GameRenderCallback& cb) { cb.showRayShowFinish(bombInfo); });
    };
    // The second part loops to keep the glow up until hideRayShow replaces it. Showing the same
    // cell again displaces the earlier show instead of stacking a second one.
    run({std::move(glow), part("bigrays2", true, p)}, cellKey(bombInfo->pos->row, bombInfo->pos->column));
}

void MultiplePartAniShowInterface::hideRayShow(const BoardPosPtr& pos) {
    if (!pos) return;
    // Restarting the same runner drops the glow without its callbacks, so hiding before "bigrays"
    // has ended means showRayShowFinish is not reported. The entry keeps its key until "bigrays3"
    // is over. A cell with no show is left alone.
    if (GameMultiplePartShow* show = rayShow(pos->row, pos->column))
        show->start({part("bigrays3", false, pointOf(pos))});
}

void MultiplePartAniShowInterface::startCandyRay(const BeanBombInfoPtr& startBombInfo,
                                                 const PosListPtr& endPosList) {
    if (!startBombInfo || !startBombInfo->pos || !endPosList) return;
    const engine::Vec3 s = pointOf(startBombInfo->pos);
    // Each target gets its own unkeyed show, so the bolts fly at the same time and candyRayFinish
    // comes once per target, as each bolt arrives.
    for (const auto& e : *endPosList) {
        if (!e) continue;
        const engine::Vec3 q = pointOf(e);
        GameAniInfo bolt = flight("reward_2", s, q, kFlightSpeed, false);
        bolt.rotation = true;
        bolt.moveFinishCallback = [startBombInfo, e] {
            withReceiver([&](GameRenderCallback& cb) { cb.candyRayFinish(startBombInfo, e); });
        };
        run({aimed("reward_1", s, q), std::move(bolt)});
    }
}

void MultiplePartAniShowInterface::showRayToRayBomb(const BoardPosPtr& pos) {
    if (!pos) return;
    const engine::Vec3 p = pointOf(pos);
    GameMultiplePartShow::PartList stages;
    // The stages share one chain, so they play one after another and the reports come in order,
    // step 1 to step 9. Capturing step by value gives each callback its own number.
    for (int step = 1; step <= kRayToRayStages; ++step) {
        GameAniInfo stage = part("bigray_false_" + std::to_string(step), false, p);
        stage.aniFinishCallback = [pos, step] {
            withReceiver([&](GameRenderCallback& cb) { cb.RayToRayBombFinish(pos, step); });
        };
        stages.push_back(std::move(stage));
    }
    run(std::move(stages));
    // Runs on a second runner and its own layer, alongside the stages rather than after them. It
    // relies on the null check made above.
    showTrueRayBomb(pos);
}

void MultiplePartAniShowInterface::showTrueRayBomb(const BoardPosPtr& pos) {
    GameAniInfo burst = part("bigray_true", false, pointOf(pos));
    burst.layer = layer::L_N_RAY_BOMB;
    run({std::move(burst)});
}

}  // namespace zarvoroot
