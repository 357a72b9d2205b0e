#pragma once
// The goal panel of a level: level, limits, targets, star marks, grass and box goals.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BeanWinCondition.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

// The grass goal: cells to cover and cells covered at the start.
struct GameViewGrassGoal {
    int64_t grassNum = 0;
    int64_t userCollectNum = 0;
};

// The box goal: boxes to open and boxes opened (0 at the start).
struct GameViewBoxGoal {
    int64_t boxNum = 0;
    int64_t userCollectNum = 0;
};

struct GameViewGameInfoOp : GameViewOp {
    std::optional<int64_t> level;
    std::optional<int64_t> step;
    std::optional<int64_t> score;
    BeanCountMapPtr collectCandyInfo;
    BeanCountMapPtr collectObstacleInfo;
    BeanStarListPtr adventureStarProgressInfo;
    std::optional<GameViewGrassGoal> grassObj;
    std::optional<GameViewBoxGoal> boxObj;

    explicit GameViewGameInfoOp(std::optional<int64_t> level = std::nullopt,
                                std::optional<int64_t> step = std::nullopt,
                                std::optional<int64_t> score = std::nullopt,
                                BeanCountMapPtr collectCandyInfo = nullptr,
                                BeanCountMapPtr collectObstacleInfo = nullptr,
                                BeanStarListPtr adventureStarProgressInfo = nullptr,
                                std::optional<GameViewGrassGoal> grassObj = std::nullopt,
                                std::optional<GameViewBoxGoal> boxObj = std::nullopt)
        : GameViewOp(GameConstants::gamecommand::GAME_COMMAND_SHOW_GAME_INFO),
          level(level),
          step(step),
          score(score),
          collectCandyInfo(std::move(collectCandyInfo)),
          collectObstacleInfo(std::move(collectObstacleInfo)),
          adventureStarProgressInfo(std::move(adventureStarProgressInfo)),
          grassObj(std::move(grassObj)),
          boxObj(std::move(boxObj)) {}
};

}  // namespace zarvoroot
