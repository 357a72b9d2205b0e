/*
 * Keeps targets and the player's counts side by side and compares them on demand; nothing here
 * ends the match by itself. Setters and adders fill the two sides during play, then isWin compares
 * the targets while isGameOver looks at the limits alone, so both can be true at once. A separate
 * count of items put on the board steers drops: isDropCollectCandy says when one is due, and
 * getNextCollectCandyType picks it and books it at once.
 */
#include "zarvoroot/Pralix/Script/Bean/BeanWinCondition.h"

#include <algorithm>
#include <string>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace ct = GameConstants::candytype;

// The whole part of points * 100 / full; 100 once there is nothing to fill or the points reach it.
int64_t progressOf(int64_t points, int64_t full) {
    // Leaving early here also avoids a division by zero when there is nothing to fill.
    if (full <= 0 || full <= points) return 100;
    // The product is formed in 128 bits because points times 100 can exceed 64 bits. The fraction
    // is cut off: 50 of 300 gives 16.
    return static_cast<int64_t>(static_cast<__int128>(points) * 100 / full);
}

std::optional<int64_t> countOf(const BeanCountMap& map, int64_t type) {
    auto it = map.find(type);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

// True when the type has no target, or its count (recorded as 0 when absent) has reached the target.
bool typeFinished(const BeanCountMap& targets, BeanCountMap& counts, int64_t type) {
    auto target = countOf(targets, type);
    if (!target) return true;
    // The inserted 0 stays in the map, so a type checked once appears in getCollectList with 0
    // instead of being left out.
    return counts.try_emplace(type, 0).first->second >= *target;
}

bool allTargetsMet(const BeanCountMap& targets, const BeanCountMap& counts) {
    // Reads without inserting, unlike typeFinished. With no targets the answer is true.
    return std::all_of(targets.begin(), targets.end(),
                       [&](const auto& t) { return countOf(counts, t.first).value_or(0) >= t.second; });
}

}  // namespace

void BeanWinCondition::clearWinCondition() {
    // The assignment below puts new maps in place, so a holder of an old map keeps the old counts
    // and must fetch the map again.
    std::optional<int64_t> keptBoxNum = boxNum;
    std::optional<int64_t> keptBoxCount = userCollectBoxNum;
    *this = BeanWinCondition();
    boxNum = keptBoxNum;
    userCollectBoxNum = keptBoxCount;
}

void BeanWinCondition::setWinConditionCollectCandy(int64_t type, int64_t number) {
    debug_log("setWinConditionCollectCandy type = %d; number = %d", type, number);
    (*collectCandy)[type] = number;
}

void BeanWinCondition::setWinConditionCollectObstacle(int64_t type, int64_t number) {
    debug_log("setWinConditionCollectObstacle type = %d; number = %d", type, number);
    (*collectObstacle)[type] = number;
}

int64_t BeanWinCondition::getWinConditionCollectCandy(int64_t type) const {
    return countOf(*collectCandy, type).value_or(0);
}

int64_t BeanWinCondition::getWinConditionCollectObstacle(int64_t type) const {
    return countOf(*collectObstacle, type).value_or(0);
}

void BeanWinCondition::addUserCollectGrassInfo(std::optional<int64_t> num) {
    if (num) userCollectGrassNum += *num;
}

void BeanWinCondition::addUserCollectBox(std::optional<int64_t> num) {
    if (num) userCollectBoxNum = userCollectBoxNum.value_or(0) + *num;
}

int64_t BeanWinCondition::getUserStep() const {
    if (step <= 0) return 0;
    // Steps taken past the limit do not show as negative: 21 of 20 gives 0.
    return std::max<int64_t>(0, step - userStep);
}

int64_t BeanWinCondition::getRemainingTime() const {
    if (time <= 0) return kNoTimeLimit;
    if (userTime >= time) return 0;
    return time - userTime;
}

bool BeanWinCondition::isCollectCandyTypeFinish(int64_t type) {
    return typeFinished(*collectCandy, *userCollectCandy, type);
}

bool BeanWinCondition::isCollectObstacleTypeFinish(int64_t type) {
    return typeFinished(*collectObstacle, *userCollectObstacle, type);
}

bool BeanWinCondition::isWin() const {
    if (score != 0 && userScore < score) return false;
    if (!allTargetsMet(*collectCandy, *userCollectCandy)) return false;
    if (!allTargetsMet(*collectObstacle, *userCollectObstacle)) return false;
    // Grass spreads several cells at once and never goes away, and boxes are counted the same way, so
    // reaching the target is enough: a count beyond it still wins.
    if (grassNum > 0 && userCollectGrassNum < grassNum) return false;
    if (userCollectBoxNum && boxNum.value_or(0) > 0 && *userCollectBoxNum < *boxNum) return false;
    return true;
}

bool BeanWinCondition::isGameOver() const {
    if (step > 0 && userStep >= step) return true;
    if (time > 0 && userTime >= time) return true;
    return false;
}

Json BeanWinCondition::getCollectList() const {
    Json list = Json::object();
    for (const auto& [type, target] : *collectObstacle)
        if (auto count = countOf(*userCollectObstacle, type))
            list["obstacle_" + std::to_string(type)] = *count;
    for (const auto& [type, target] : *collectCandy)
        if (auto count = countOf(*userCollectCandy, type)) list["candy_" + std::to_string(type)] = *count;
    return list;
}

void BeanWinCondition::setAdventureBarScore(std::optional<int64_t> barScore, std::optional<int64_t> star1,
                                            std::optional<int64_t> star2, std::optional<int64_t> star3) {
    // The bar score has to be stored before the stars are placed, since each star is a percentage
    // of it: a star at 250 on a bar of 1000 lands at 25.
    adventurescore = barScore.value_or(0);
    adventureStarProgress = std::make_shared<BeanStarList>(BeanStarList{getAdventureProgressbyScore(star1),
                                                                        getAdventureProgressbyScore(star2),
                                                                        getAdventureProgressbyScore(star3)});
}

BeanAdventureStarInfo BeanWinCondition::getAdventureProgressbyScore(std::optional<int64_t> starScore) const {
    int64_t points = starScore.value_or(0);
    // A star without a positive score sits at the start of the bar; progressOf would put it at 100
    // if the bar score were 0.
    if (points <= 0) return {0, points};
    return {progressOf(points, adventurescore), points};
}

int64_t BeanWinCondition::getAdventureProgress() const {
    return progressOf(userScore, adventurescore);
}

int64_t BeanWinCondition::getProgressbyScore(int64_t points) const {
    return progressOf(points, score);
}

bool BeanWinCondition::lacksItemsOnBoard(int64_t type) const {
    int64_t target = countOf(*collectCandy, type).value_or(0);
    return target > 0 && countOf(*boardCollectCandy, type).value_or(0) < target;
}

bool BeanWinCondition::isDropCollectCandy() const {
    debug_log("isDropCollectCandy userStep = %d", userStep);
    // Zero counts as even, so a drop can be due before the first move.
    if (userStep < 0 || userStep % 2 != 0) return false;
    for (int64_t type = ct::CANDY_TYPE_7; type <= ct::CANDY_TYPE_10; ++type)
        if (lacksItemsOnBoard(type)) return true;
    return false;
}

int64_t BeanWinCondition::getNextCollectCandyType(int64_t offset) {
    debug_log("getNextCollectCandyType offset = %d", offset);
    constexpr int64_t kKinds = ct::CANDY_TYPE_10 - ct::CANDY_TYPE_7 + 1;
    // An offset outside 0 to 3 is pulled to the nearest end. Offset 2 then tries the types 9, 10,
    // 7 and 8.
    int64_t start = std::clamp<int64_t>(offset, 0, kKinds - 1);
    for (int64_t i = 0; i < kKinds; ++i) {
        int64_t type = ct::CANDY_TYPE_7 + (start + i) % kKinds;
        if (lacksItemsOnBoard(type)) {
            // Booking the item here lets the next call see it: with a target of 1 and an empty
            // board, a second call passes this type over.
            ++(*boardCollectCandy)[type];
            return type;
        }
    }
    return ct::CANDY_TYPE_UNDEFINE;
}

void BeanWinCondition::reduceCollectCandyType(int64_t type, int64_t number) {
    auto [it, absent] = boardCollectCandy->try_emplace(type, 0);
    // A type not yet recorded is just entered with 0; otherwise the count stops at 0, so removing
    // 3 of 2 leaves 0.
    if (!absent) it->second = std::max<int64_t>(0, it->second - number);
}

}  // namespace zarvoroot
