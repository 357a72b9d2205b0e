#pragma once
// The level description that the host's start message carries. Every key that is absent, null or of
// the wrong kind (logged) takes its default. List entries that name a cell off the board or an obstacle
// or candy kind that does not exist, and turntables that share a cell with an earlier one, are skipped
// with a warning; the other values are kept as they came, and the match set-up asks `unplayableReason`
// before it plays them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanUserInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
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
    // The largest size of a limit, score, target type or count: the game hands scores to the host as
    // 64-bit reals, which hold every whole number only up to 2 to the 53rd, and the differences it takes
    // of such numbers (steps left, time left, a target less its count) stay inside 64-bit whole numbers.
    static constexpr int64_t kMaxMagnitude = int64_t{1} << 53;
    // The longest obstacle and box lists: one layer of each of the four kinds on every cell of the
    // largest board, and one box per top-left cell of it. A longer list is refused before it is read; a
    // longer box list only in a level with a box goal, since without one it is left unread and ignored.
    static constexpr size_t kMaxObstacleEntries = 4 * kMaxBoardSide * kMaxBoardSide;
    static constexpr size_t kMaxBoxEntries = kMaxBoardSide * kMaxBoardSide;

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
    // The duel's guide flag: absent and 0 show no guide; a value that is no number reads as 1.
    std::optional<double> showguide;
    std::optional<std::string> lan;
    bool isLocalGameId = false;
    std::optional<std::vector<LevelCell>> grassList;
    std::vector<LevelCell> turntables;
    std::optional<std::vector<LevelBox>> boxList;
    // A list longer than its bound, with its length as it came; such a list is not read.
    struct OverlongList {
        std::string key;
        size_t length = 0;
        size_t most = 0;
    };
    std::optional<OverlongList> overlongList;

    // Reads the first element of a start message's operation info. Nothing, with an error line, when
    // the operation info is not an array whose first element is an object.
    static std::optional<GameInfo> fromTable(const Json& operationInfo);
    // Reads one level object; anything but an object gives every default.
    static GameInfo fromLevel(const Json& level);

    // Why the level cannot be played (a versus type other than 1 or 2, a board outside 1 to 9 rows or
    // columns, a candy number below 3 or above the number of colours, an obstacle list or (with a box
    // goal) a box list longer than its bound, a time or step limit, a score, or a target's type or count
    // beyond `kMaxMagnitude` either way), or nothing when it can.
    std::optional<std::string> unplayableReason() const;

    // True when a duel should open with the guide banner: a guide flag other than 0 and a language.
    bool wantsGuide() const { return showguide && *showguide != 0 && lan.has_value(); }
};

}  // namespace zarvoroot
