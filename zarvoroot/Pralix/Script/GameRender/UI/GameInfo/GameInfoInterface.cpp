/*
 * Runs the panel of a level game: steps left, level, goals, star progress and the result text.
 * preload or initialize creates the widgets, initTarget sets either a score goal or up to three
 * collect goals, and the setters replace single texts as play goes on. update advances the step
 * tip, the result text, the progress bar and the collect icons that are waiting to play.
 * animationFinish hides finished texts and leads from the result to the report to the receiver.
 * Goal slots count from 1, while the arrays behind them count from 0.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/GameInfo/GameInfoInterface.h"

#include <algorithm>

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/GameInfo/HudText.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace layer = UIGlobal::layer_num;
constexpr int64_t kCandyGoal = 1, kObstacleGoal = 2, kGrassGoal = 3, kBoxGoal = 4;
constexpr double kFirstFrame = 0.001;
constexpr size_t kSlots = 3;
constexpr HudTextLook kStepLook{46, engine::Vec4(221, 51, 80, 255), 84};
constexpr HudTextLook kLevelLook{20, engine::Vec4(255, 255, 255, 255), 110};
constexpr HudTextLook kTargetScoreLook{38, engine::Vec4(221, 51, 80, 255), 110};
constexpr HudTextLook kCountLook{26, engine::Vec4(226, 115, 34, 255), 110};
// In front of the board and of the rest of the panel.
constexpr int kFrontLayer = 1;

// A point `dx` from the centre and `down` design pixels below the top edge.
engine::Vec3 fromTop(double dx, double down) {
    return engine::Vec3(static_cast<float>(gScale(dx)),
                        static_cast<float>(baseConstants().screenhight / 2 - gScale(down)), 0.0f);
}

std::unique_ptr<BaseImageNode> makeImage(const char* path, double layerNumber) {
    auto image = std::make_unique<BaseImageNode>();
    image->CreateResource(path);
    image->SetLayer(layerNumber);
    return image;
}

}  // namespace

void GameInfoInterface::_createBg() {
    stepBg = makeImage(UIGlobal::game_info::setpBg, layer::L_N_GAMEINFO_STEP_BG);
    gradeBg = makeImage(UIGlobal::game_info::lvBg, layer::L_N_GAMEINFO_GRADE_BG);
    targetBg = makeImage(UIGlobal::game_info::targetBg, layer::L_N_GAMEINFO_GRADE_BG);
    targetScoreBg = makeImage(UIGlobal::game_info::targetScoreBg, layer::L_N_GAMEINFO_SCORE);
    adventrueProgressBar = std::make_unique<AdventureProgressBar>();
    showStepLayer = makeSpineWidget(UIGlobal::banner, kFrontLayer, this);
    gameOverLayer = makeSpineWidget(UIGlobal::other, kFrontLayer, this);
    for (auto& icon : collecSPtList) icon = makeSpineWidget(UIGlobal::banner, 0, this);
    // initialize skips the creation when preload has already done it. Setters such as setUserStep
    // return while this is false, because the widget pointers are still null then.
    _bg_created = true;
}

void GameInfoInterface::hideBackgrounds() {
    for (auto* image : {stepBg.get(), gradeBg.get(), targetBg.get(), targetScoreBg.get()})
        image->SetShow(false);
    showStepLayer->SetShow(false);
    gameOverLayer->SetShow(false);
}

void GameInfoInterface::preload() {
    _createBg();
    hideBackgrounds();
}

void GameInfoInterface::initialize() {
    if (!_bg_created) _createBg();
    const double w = baseConstants().screenwidth;
    stepBg->SetLocalPosition(fromTop(0, 59) + engine::Vec3(static_cast<float>(-w / 2 + gScale(79)), 0, 0));
    gradeBg->SetLocalPosition(fromTop(0, 127) + engine::Vec3(static_cast<float>(w / 2 - gScale(67)), 0, 0));
    targetBg->SetLocalPosition(fromTop(0, 79));
    targetScoreBg->SetLocalPosition(fromTop(0, 59));
    showStepLayer->SetLocalPosition(fromTop(0, 380));
    gameOverLayer->SetLocalPosition(engine::Vec3(0.0f));
    hideBackgrounds();
    adventrueProgressBar->updateData();
    for (auto& icon : collecSPtList) {
        icon->SetShow(false);
        // A tenth below the bomb score's layer number keeps the icons apart from that layer while
        // staying above the next lower whole number.
        icon->SetLayer(static_cast<double>(layer::L_N_BOMB_SCORE) - 0.1);
    }
    stage = resultstage = STAGE_IDLE;
}

void GameInfoInterface::showAdventureProgressBar(const BeanStarListPtr& adventureStarProgressInfo) {
    if (!_bg_created) return;
    adventrueProgressBar->setbarProgress(0, 0);
    adventrueProgressBar->setStarProgress(adventureStarProgressInfo);
}

void GameInfoInterface::setGradeInfo(OptInt level) {
    if (!_bg_created) return;
    gradeBg->SetShow(true);
    const double w = baseConstants().screenwidth;
    _grade.remake("LV " + std::to_string(level.value_or(0)), kLevelLook, layer::L_N_GAMEINFO_SCORE,
                  fromTop(0, 127) + engine::Vec3(static_cast<float>(w / 2 - gScale(67)), 0, 0));
}

void GameInfoInterface::setUserStep(OptInt step) {
    if (!_bg_created) return;
    stepBg->SetShow(true);
    const double w = baseConstants().screenwidth;
    _useStep.remake(std::to_string(step.value_or(0)), kStepLook, layer::L_N_GAMEINFO_STEP,
                    fromTop(0, 64) + engine::Vec3(static_cast<float>(-w / 2 + gScale(79)), 0, 0));
    // The number is still redrawn after the result has played, but the tips below are not started
    // any more.
    if (gameEnd) return;
    // The tips come at exactly 10 and 5 steps. A missing step is drawn as 0 but equals neither, so
    // it starts no tip.
    if (step == 10)
        showStepTip(1);
    else if (step == 5)
        showStepTip(2);
}

void GameInfoInterface::showStepTip(int flag) {
    showStepLayer->startAnimation(flag == 1 ? "txt_showthesteptip" : "txt_showthesteptip2", false);
    showStepLayer->SetShow(true);
    // update advances the tip only in this stage, and animationFinish returns it to idle when
    // either tip ends.
    stage = STAGE_PLAY_ANI;
}

void GameInfoInterface::setTargetScore(int64_t score) {
    targetScoreBg->SetShow(true);
    _targetScore.remake(scoreText(score), kTargetScoreLook, layer::L_N_GAMEINFO_SCORE, fromTop(0, 98));
}

void GameInfoInterface::initTarget(OptInt score, const BeanCountMapPtr& collectCandyInfo,
                                   const BeanCountMapPtr& collectObstacleInfo,
                                   const std::optional<GameViewGrassGoal>& grassObj,
                                   const std::optional<GameViewBoxGoal>& boxObj) {
    if (!_bg_created) return;
    // Setting this back lets setUserStep show its tips again in the new game.
    gameEnd = false;
    _targetScore.drop();
    targetBg->SetShow(true);
    targetScore = 0;
    collectInfos.clear();
    // A positive score makes this a pure score goal: the collect goals passed along with it are
    // ignored and collectInfos stays empty.
    if (score.value_or(0) > 0) {
        targetScore = *score;
        setTargetScore(targetScore);
    } else {
        size_t counter = 0;
        for (auto [kind, map] :
             {std::pair{kCandyGoal, &collectCandyInfo}, {kObstacleGoal, &collectObstacleInfo}}) {
            if (!*map) continue;
            for (const auto& [type, number] : **map) {
                // The counter runs on across both maps, so candies and obstacles share three
                // entries: two candies leave room for one obstacle. Grass and box goals are added
                // afterwards and are not counted here.
                if (++counter > kSlots) break;
                collectInfos.push_back({kind, type, number, 0});
            }
        }
        if (grassObj) collectInfos.push_back({kGrassGoal, 1, grassObj->grassNum, grassObj->userCollectNum});
        if (boxObj) collectInfos.push_back({kBoxGoal, 1, boxObj->boxNum, boxObj->userCollectNum});
    }
    initCollectInfo();
}

std::string GameInfoInterface::getCollectAniName(int64_t collectType, int64_t type) {
    int64_t n = type;
    // A candy keeps its type as the number, while obstacles are shifted: type 2 gives
    // "collect_nor_12", and types 1 and 4 both give "collect_nor_11". Grass and box goals have one
    // fixed icon each, whatever the type.
    if (collectType == kObstacleGoal)
        n = type == 2 ? 12 : type == 4 ? 11 : 10 + type;
    else if (collectType == kGrassGoal)
        n = 13;
    else if (collectType == kBoxGoal)
        n = 14;
    return "collect_nor_" + std::to_string(n);
}

// Two goals stand 40 design pixels left and right of the centre. With three, the outer ones stand
// 77 to each side and 6 lower than the middle one. A single goal takes the middle place.
engine::Vec3 GameInfoInterface::iconPosition(size_t count, size_t slot) {
    if (count == 2) return fromTop(slot == 1 ? -40 : 40, 67);
    if (count == 3 && slot != 2) return fromTop(slot == 1 ? -77 : 77, 70);
    return fromTop(0, 64);
}

engine::Vec3 GameInfoInterface::countPosition(size_t count, size_t slot) {
    return iconPosition(count, slot) - engine::Vec3(0.0f, static_cast<float>(gScale(33)), 0.0f);
}

void GameInfoInterface::showCount(size_t slot) {
    const BeanCollectInfo& target = collectInfos[slot - 1];
    // Collecting more than needed counts as finished: with a goal of 10, 7 collected leaves 3,
    // while 10 or 12 both leave 0 and bring up the finish image.
    const int64_t left = std::max<int64_t>(target.number - target.userNumber, 0);
    const engine::Vec3 at = countPosition(collectInfos.size(), slot);
    // The slot may hold a number or a finish image from before; both are removed first so that the
    // new one does not overlap it.
    dropCount(slot);
    if (left > 0) {
        numberList[slot].remake(std::to_string(left), kCountLook, layer::L_N_GAMEINFO_SCORE, at);
        return;
    }
    auto& done = finishList[slot] = makeImage(UIGlobal::game_info::targetFinish, layer::L_N_GAMEINFO_SCORE);
    done->SetLocalPosition(at);
    done->SetShow(true);
}

// slot is a copy on purpose: dropTargets passes the key of the very entry erased here. Its loops
// also depend on the erasing, since they run until both maps are empty.
void GameInfoInterface::dropCount(size_t slot) {
    if (auto it = numberList.find(slot); it != numberList.end()) {
        it->second.drop();
        numberList.erase(it);
    }
    if (auto it = finishList.find(slot); it != finishList.end()) {
        it->second->SetShow(false);
        finishList.erase(it);
    }
}

void GameInfoInterface::dropTargets() {
    for (auto& icon : collecSPtList) icon->SetShow(false);
    while (!numberList.empty()) dropCount(numberList.begin()->first);
    while (!finishList.empty()) dropCount(finishList.begin()->first);
    // Waiting icon animations belong to the old goals; if they stayed, update would go on
    // advancing those icons and restart them under the old names.
    currentShowCollect.clear();
}

void GameInfoInterface::initCollectInfo() {
    // The old goals are removed before the size check, so a score goal, which has no collect
    // entries, still clears the icons and numbers of the game before.
    dropTargets();
    if (collectInfos.empty() || collectInfos.size() > kSlots) return;
    for (size_t slot = 1; slot <= collectInfos.size(); ++slot) {
        const BeanCollectInfo& target = collectInfos[slot - 1];
        auto& icon = *collecSPtList[slot - 1];
        icon.SetLocalPosition(iconPosition(collectInfos.size(), slot));
        icon.startAnimation(getCollectAniName(target.collectType, target.type), false);
        // The icon is only posed here. It moves once showCollectFinishAni has entered its slot for
        // update to advance.
        icon.updateAnimation(kFirstFrame);
        numberList[slot].remake(std::to_string(target.number - target.userNumber), kCountLook,
                                layer::L_N_GAMEINFO_SCORE, countPosition(collectInfos.size(), slot));
    }
}

void GameInfoInterface::changebarProgress(OptInt progress, OptInt score) {
    if (_bg_created) adventrueProgressBar->changebarProgress(progress.value_or(0), score.value_or(0));
}

void GameInfoInterface::setConllectInfo(int64_t collectType, int64_t type, int64_t number) {
    for (size_t slot = 1; slot <= collectInfos.size(); ++slot) {
        BeanCollectInfo& target = collectInfos[slot - 1];
        // number is the total collected so far, not an increase. An unchanged total is skipped,
        // which saves rebuilding the text.
        if (target.collectType != collectType || target.type != type || target.userNumber == number) continue;
        target.userNumber = number;
        showCount(slot);
    }
}

std::optional<engine::Vec3> GameInfoInterface::getCollectPosition(OptInt collectType, OptInt type) const {
    for (size_t slot = 1; slot <= collectInfos.size(); ++slot) {
        const BeanCollectInfo& target = collectInfos[slot - 1];
        // An empty optional equals no stored value, so a missing kind or type finds no goal and
        // the result is nullopt.
        if (target.collectType == collectType && target.type == type)
            return iconPosition(collectInfos.size(), slot);
    }
    return std::nullopt;
}

void GameInfoInterface::showCollectFinishAni(OptInt collectType, OptInt type) {
    for (size_t slot = 1; slot <= collectInfos.size() && slot <= kSlots; ++slot) {
        const BeanCollectInfo& target = collectInfos[slot - 1];
        if (target.collectType == collectType && target.type == type)
            currentShowCollect[slot] = getCollectAniName(target.collectType, target.type);
    }
}

void GameInfoInterface::showGameOverInfo(std::optional<bool> isWin) {
    if (!_bg_created) return;
    // A missing result is treated as a loss.
    gameOverLayer->startAnimation(isWin.value_or(false) ? "txt_success" : "txt_lost", false);
    gameOverLayer->SetShow(true);
    resultstage = STAGE_PLAY_RESULT_ANI;
}

void GameInfoInterface::update(double def) {
    if (!_bg_created) return;
    if (stage == STAGE_PLAY_ANI) showStepLayer->updateAnimation(def);
    if (resultstage == STAGE_PLAY_RESULT_ANI) gameOverLayer->updateAnimation(def);
    adventrueProgressBar->update(def);
    for (auto it = currentShowCollect.begin(); it != currentShowCollect.end();) {
        auto& icon = *collecSPtList[it->first - 1];
        // A finished icon is put back on the first frame of its animation, where it rests until it
        // is asked for again. erase returns the next entry, so the iterator is moved on by hand
        // only for icons that are still playing.
        if (icon.updateAnimation(def) != engine::AnimationStatus::Done) {
            ++it;
            continue;
        }
        icon.startAnimation(it->second, false);
        icon.updateAnimation(kFirstFrame);
        it = currentShowCollect.erase(it);
    }
}

// A loss reports as soon as its text ends. A win goes through two texts: the end of "txt_success"
// starts "txt_bonustimes", and only the end of that one reports. resultstage is left unchanged in
// between, so update keeps advancing the same layer.
void GameInfoInterface::animationFinish(const std::string& name) {
    if (name == "txt_lost" || name == "txt_bonustimes") {
        gameOverLayer->SetShow(false);
        withReceiver([](GameRenderCallback& cb) { cb.showGameOverInfoFinish(); });
        resultstage = STAGE_IDLE;
        gameEnd = true;
    } else if (name == "txt_success") {
        gameOverLayer->startAnimation("txt_bonustimes", false);
        gameOverLayer->SetShow(true);
        toApp_.playBonusTime();
    }
    if (name == "txt_showthesteptip" || name == "txt_showthesteptip2") {
        showStepLayer->SetShow(false);
        stage = STAGE_IDLE;
    }
}

void GameInfoInterface::clear() {
    // Before the widgets exist there is nothing to hide, and hideBackgrounds would use null
    // pointers.
    if (!_bg_created) return;
    _targetScore.drop();
    _grade.drop();
    _useStep.drop();
    // This empties the slots on screen but leaves collectInfos filled; the next initTarget
    // replaces its contents. The widgets themselves are kept, so a later initialize does not
    // create them again.
    dropTargets();
    hideBackgrounds();
    adventrueProgressBar->clear();
    stage = resultstage = STAGE_IDLE;
    gameEnd = false;
}

}  // namespace zarvoroot
