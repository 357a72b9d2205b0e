#pragma once
// The level description that the host's start message carries. Every key that is absent, null or of
// the wrong kind (logged) takes its default. List entries that name a cell off the board, a kind that
// does not exist, or a cell (a cell and layer) that an earlier entry of the list already holds are
// skipped with a warning, so that what stands on a cell is settled here, once; the other values are
// kept as they came, and the match set-up asks `unplayableReason` before it plays them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanUserInfo.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

// A cell entry of the board, obstacle, drop-exit, turntable and grass lists.
struct LevelCell {
    std::optional<int64_t> row;
    std::optional<int64_t> column;
    std::optional<int64_t> type;
};

// A preset candy: colour and special kind at a cell.
struct LevelCandy {
    std::optional<int64_t> row;
    std::optional<int64_t> column;
    std::optional<int64_t> type;
    std::optional<int64_t> subtype;
};

// A treasure box: its top-left cell, its height (`row`) and width (`column`) in cells.
struct LevelBox {
    std::optional<LevelCell> pos;
    std::optional<int64_t> row;
    std::optional<int64_t> column;
};

// A target of the win condition: a type and how many.
struct LevelTarget {
    int64_t type = 0;
    int64_t number = 0;
};

// The win-condition object; 0 means no such limit or target.
struct LevelWinCondition {
    int64_t time = 0;
    int64_t step = 0;
    int64_t score = 0;
    int64_t barScore = 0;
    int64_t starScoreLv1 = 0;
    int64_t starScoreLv2 = 0;
    int64_t starScoreLv3 = 0;
    // Grass and box tasks (an OtherTaskType and a count).
    std::vector<LevelTarget> otherTask;
    // Collect-item targets (candy type) and obstacle targets (barrier type).
    std::vector<LevelTarget> collect;
    std::vector<LevelTarget> obstacle;
};

struct GameInfo {
    // The largest limits, scores and target counts that a playable level sets.
    static constexpr int64_t kMaxTimeLimit = 3600;
    static constexpr int64_t kMaxStepLimit = 999;
    static constexpr int64_t kMaxScore = 1000000000;
    static constexpr int64_t kMaxTargetNumber = 999;

    int64_t vs_type = GameConstants::vstype::GAME_VS_LOCAL;
    int64_t row = 8;
    int64_t column = 8;
    std::vector<LevelCell> board;
    int64_t randseed = 0;
    // Absent: the match has no limits and no targets.
    std::optional<LevelWinCondition> winCondition;
    int64_t candyNumber = 5;
    std::vector<LevelCell> obstacleInfo;
    std::optional<std::vector<LevelCandy>> candyList;
    bool autoTest = false;
    int64_t level = 0;
    // A number or a text, passed unchanged into the reports.
    Json gameId = 0;
    std::vector<BeanUserInfo> playerList;
    std::vector<LevelCell> outputList;
    std::string roomId;
    std::optional<std::string> uid;
    std::optional<double> showguide;
    std::optional<std::string> lan;
    bool isLocalGameId = false;
    std::optional<std::vector<LevelCell>> grassList;
    std::vector<LevelCell> turntables;
    std::optional<std::vector<LevelBox>> boxList;

    // Reads the first element of a start message's operation info. Nothing, with an error line, when
    // the operation info is not an array whose first element is an object.
    static std::optional<GameInfo> fromTable(const Json& operationInfo);
    // Reads one level object; anything but an object gives every default.
    static GameInfo fromLevel(const Json& level);

    // Why the level cannot be played (a versus type other than 1 or 2, a board outside 1 to 9 rows or
    // columns, a candy number below 3 or above the number of colours, a time or step limit or a score
    // below 0 or above its largest value), or nothing when it can.
    std::optional<std::string> unplayableReason() const;

    // True when a duel should open with the guide banner: a guide flag other than 0 and a language.
    bool wantsGuide() const { return showguide && *showguide != 0 && lan.has_value(); }
};

}  // namespace zarvoroot
