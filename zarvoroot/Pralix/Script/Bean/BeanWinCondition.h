#pragma once
// What ends one match and how far the player has come: limits, targets, progress, the numbers the screen
// shows, and the plan by which collect items are dropped onto the board. The match controller owns one.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanAdventureStarInfo.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

// Type to count; shared with the view operations that show it.
using BeanCountMap = std::map<int64_t, int64_t>;
using BeanCountMapPtr = std::shared_ptr<BeanCountMap>;
using BeanStarList = std::vector<BeanAdventureStarInfo>;
using BeanStarListPtr = std::shared_ptr<BeanStarList>;

class BeanWinCondition {
  public:
    // Remaining time shown when the match has no time limit.
    static constexpr int64_t kNoTimeLimit = 999;

    int64_t time = 0;
    int64_t step = 0;
    int64_t score = 0;
    BeanCountMapPtr collectCandy = std::make_shared<BeanCountMap>();
    BeanCountMapPtr collectObstacle = std::make_shared<BeanCountMap>();
    int64_t userTime = 0;
    int64_t userStep = 0;
    int64_t userScore = 0;
    BeanCountMapPtr userCollectCandy = std::make_shared<BeanCountMap>();
    BeanCountMapPtr userCollectObstacle = std::make_shared<BeanCountMap>();
    int64_t userCollectGrassNum = 0;
    // Collect-item type to the number of items of that type put onto the board so far.
    BeanCountMapPtr boardCollectCandy = std::make_shared<BeanCountMap>();
    BeanStarListPtr adventureStarProgress = std::make_shared<BeanStarList>();
    int64_t adventurescore = 0;
    int64_t grassNum = 0;
    std::optional<int64_t> boxNum;
    std::optional<int64_t> userCollectBoxNum;

    // Every field back to its start value, except the box target and count.
    void clearWinCondition();

    void setWinConditionTime(std::optional<int64_t> t) { time = t.value_or(0); }
    void setWinConditionStep(std::optional<int64_t> s) { step = s.value_or(0); }
    void setWinConditionScore(std::optional<int64_t> s) { score = s.value_or(0); }
    void setWinConditionGrassNum(std::optional<int64_t> n) { grassNum = n.value_or(0); }
    void setWinConditionBoxNum(std::optional<int64_t> n) { boxNum = n.value_or(0); }
    int64_t getWinConditionTime() const { return time; }
    int64_t getWinConditionStep() const { return step; }
    int64_t getWinConditionScore() const { return score; }
    int64_t getWinConditionGrassNum() const { return grassNum; }
    int64_t getWinConditionBoxNum() const { return boxNum.value_or(0); }
    void setWinConditionCollectCandy(int64_t type, int64_t number);
    void setWinConditionCollectObstacle(int64_t type, int64_t number);
    int64_t getWinConditionCollectCandy(int64_t type) const;
    int64_t getWinConditionCollectObstacle(int64_t type) const;

    void addUserTime(int64_t seconds) { userTime += seconds; }
    void increaseUserStep() { ++userStep; }
    void addUserScore(int64_t points) { userScore += points; }
    void setUserScore(int64_t points) { userScore = points; }
    void addUserCollectInfo(int64_t type, int64_t number) { (*userCollectCandy)[type] += number; }
    void addUserCollectObstacleInfo(int64_t type, int64_t number) { (*userCollectObstacle)[type] += number; }
    void addUserCollectGrassInfo(std::optional<int64_t> num);
    void addUserCollectBox(std::optional<int64_t> num);
    int64_t getUserTime() const { return userTime; }
    int64_t getUserScore() const { return userScore; }
    int64_t getUserCollectGrassInfo() const { return userCollectGrassNum; }
    int64_t getUserCollectBox() const { return userCollectBoxNum.value_or(0); }
    // The progress maps themselves.
    BeanCountMapPtr getUserCollectInfo() const { return userCollectCandy; }
    BeanCountMapPtr getUserCollectObstacleInfo() const { return userCollectObstacle; }
    // Steps that remain: 0 without a step limit, never below 0.
    int64_t getUserStep() const;
    // 999 without a time limit, 0 once the limit is reached, otherwise the seconds left.
    int64_t getRemainingTime() const;

    // True when the type has no target or its count (recorded as 0 when absent) has reached it.
    bool isCollectCandyTypeFinish(int64_t type);
    bool isCollectObstacleTypeFinish(int64_t type);
    bool isCollectGrassTypeFinish() const { return userCollectGrassNum >= grassNum; }

    // Every target met; the limits take no part.
    bool isWin() const;
    // A step or time limit reached.
    bool isGameOver() const;

    // The goods map of a level report: "obstacle_<type>" then "candy_<type>" for every targeted type
    // with a recorded count.
    Json getCollectList() const;

    void setAdventureBarScore(std::optional<int64_t> barScore, std::optional<int64_t> star1,
                              std::optional<int64_t> star2, std::optional<int64_t> star3);
    BeanAdventureStarInfo getAdventureProgressbyScore(std::optional<int64_t> starScore) const;
    int64_t getAdventureProgress() const;
    int64_t getProgress() const { return getProgressbyScore(userScore); }
    int64_t getProgressbyScore(int64_t points) const;

    // True at step 0 and after every second step while a collect-item target lacks items on the board.
    bool isDropCollectCandy() const;
    // The type of the next item, starting the search at 7 + offset and going round 7 to 10; the chosen
    // type's board count rises by 1. 0 when no type lacks items.
    int64_t getNextCollectCandyType(int64_t offset);
    void addCollectCandyType(int64_t type, int64_t number) { (*boardCollectCandy)[type] += number; }
    void reduceCollectCandyType(int64_t type, int64_t number);

  private:
    bool lacksItemsOnBoard(int64_t type) const;
};

}  // namespace zarvoroot
