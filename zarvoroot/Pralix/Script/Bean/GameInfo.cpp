#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/LevelJson.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {

namespace k = GameConstants::jsonkey;
using levelJson::optArray;
using levelJson::optInt;
using levelJson::optObject;

constexpr int64_t kMinCandyNumber = 3;

void skipped(std::string_view listKey, std::string_view why) {
    WARNING("GameInfo: an entry of " + std::string(listKey) + " " + std::string(why) + " is skipped");
}

// The object entries of the list under the key, each read by `read`.
template <class Entry, class Read>
std::optional<std::vector<Entry>> readList(const Json& j, std::string_view key, Read read) {
    const Json* list = optArray(j, key);
    if (!list) return std::nullopt;
    std::vector<Entry> out;
    for (const Json& entry : *list) {
        if (!entry.is_object()) {
            skipped(key, "that is not an object");
            continue;
        }
        if (auto e = read(entry))
            out.push_back(std::move(*e));
        else
            skipped(key, "without a type or a number");
    }
    return out;
}

std::optional<LevelCell> readCell(const Json& e) {
    return LevelCell{optInt(e, k::JSON_KEY_ROW), optInt(e, k::JSON_KEY_COLUMN), optInt(e, k::JSON_KEY_TYPE)};
}

std::optional<LevelCandy> readCandy(const Json& e) {
    return LevelCandy{optInt(e, "row"), optInt(e, "column"), optInt(e, "type"), optInt(e, "subtype")};
}

std::optional<LevelBox> readBox(const Json& e) {
    LevelBox box;
    if (const Json* pos = optObject(e, "pos"))
        box.pos = LevelCell{optInt(*pos, "row"), optInt(*pos, "column"), {}};
    box.row = optInt(e, "row");
    box.column = optInt(e, "column");
    return box;
}

std::optional<BeanUserInfo> readPlayer(const Json& e) {
    return BeanUserInfo(e);
}

// A target needs both its type and its number.
std::optional<LevelTarget> readTarget(const Json& e) {
    auto type = optInt(e, k::JSON_KEY_TYPE);
    auto number = optInt(e, k::JSON_KEY_NUMBER);
    if (!type || !number) return std::nullopt;
    return LevelTarget{*type, *number};
}

// A task needs its type; its count is 0 when absent.
std::optional<LevelTarget> readTask(const Json& e) {
    auto type = optInt(e, k::JSON_KEY_TYPE);
    if (!type) return std::nullopt;
    return LevelTarget{*type, optInt(e, k::JSON_KEY_NUMBER).value_or(0)};
}

LevelWinCondition readWinCondition(const Json& w) {
    LevelWinCondition c;
    c.time = optInt(w, k::JSON_KEY_TIME).value_or(0);
    c.step = optInt(w, k::JSON_KEY_STEP).value_or(0);
    c.score = optInt(w, k::JSON_KEY_SCORE).value_or(0);
    c.barScore = optInt(w, k::JSON_KEY_BAR_SCORE).value_or(0);
    c.starScoreLv1 = optInt(w, k::JSON_KEY_STAR_SCORE_LV1).value_or(0);
    c.starScoreLv2 = optInt(w, k::JSON_KEY_STAR_SCORE_LV2).value_or(0);
    c.starScoreLv3 = optInt(w, k::JSON_KEY_STAR_SCORE_LV3).value_or(0);
    c.otherTask =
        readList<LevelTarget>(w, k::JSON_KEY_OTHER_TASK, readTask).value_or(std::vector<LevelTarget>{});
    c.collect =
        readList<LevelTarget>(w, k::JSON_KEY_COLLECT, readTarget).value_or(std::vector<LevelTarget>{});
    c.obstacle =
        readList<LevelTarget>(w, k::JSON_KEY_OBSTACLE, readTarget).value_or(std::vector<LevelTarget>{});
    return c;
}

// The game id as the host sent it: a number or a text.
Json readGameId(const Json& j) {
    const Json* v = json::find(j, k::JSON_KEY_GAME_ID);
    if (!v || v->is_null()) return 0;
    if (v->is_number() || v->is_string()) return *v;
    WARNING("json value of wrong kind for key: " + std::string(k::JSON_KEY_GAME_ID));
    return 0;
}

}  // namespace

GameInfo GameInfo::fromLevel(const Json& j) {
    GameInfo info;
    if (!j.is_object()) {
        WARNING("GameInfo: the level description is not an object");
        return info;
    }
    info.vs_type = optInt(j, k::JSON_KEY_VS_TYPE).value_or(info.vs_type);
    info.row = optInt(j, k::JSON_KEY_BOARD_ROW).value_or(info.row);
    info.column = optInt(j, k::JSON_KEY_BOARD_COLUMN).value_or(info.column);
    info.board = readList<LevelCell>(j, k::JSON_KEY_BOARD, readCell).value_or(std::vector<LevelCell>{});
    info.randseed = optInt(j, k::JSON_KEY_RAND_SEED).value_or(0);
    if (const Json* w = optObject(j, k::JSON_KEY_WIN_CONDITION)) info.winCondition = readWinCondition(*w);
    info.candyNumber = optInt(j, k::JSON_KEY_CANDY_NUMBER).value_or(info.candyNumber);
    info.obstacleInfo =
        readList<LevelCell>(j, k::JSON_KEY_OBSTACLE, readCell).value_or(std::vector<LevelCell>{});
    info.candyList = readList<LevelCandy>(j, k::JSON_KEY_CANDY_LIST, readCandy);
    info.autoTest = levelJson::optBool(j, k::JSON_KEY_AUTO_TEST).value_or(false);
    info.level = optInt(j, k::JSON_KEY_LEVEL).value_or(0);
    info.gameId = readGameId(j);
    info.playerList =
        readList<BeanUserInfo>(j, k::JSON_KEY_PLAY_LIST, readPlayer).value_or(std::vector<BeanUserInfo>{});
    info.outputList =
        readList<LevelCell>(j, k::JSON_KEY_OUTPUT_LIST, readCell).value_or(std::vector<LevelCell>{});
    info.roomId = levelJson::optString(j, k::JSON_KEY_ROOM_ID).value_or("");
    info.uid = levelJson::optIdText(j, k::JSON_KEY_UID);
    info.showguide = levelJson::optNumber(j, k::JSON_KEY_SHOW_GUIDE);
    info.lan = levelJson::optString(j, k::JSON_KEY_LAN);
    info.isLocalGameId = levelJson::optBool(j, k::JSON_KEY_IS_LOCAL_GAME_ID).value_or(false);
    info.grassList = readList<LevelCell>(j, k::JSON_KEY_GRASS_LIST, readCell);
    info.turntables =
        readList<LevelCell>(j, k::JSON_KEY_TURNTABLE, readCell).value_or(std::vector<LevelCell>{});
    info.boxList = readList<LevelBox>(j, k::JSON_KEY_BOX_LIST, readBox);
    return info;
}

std::optional<GameInfo> GameInfo::fromTable(const Json& operationInfo) {
    if (!operationInfo.is_array() || operationInfo.empty() || !operationInfo.front().is_object()) {
        ERROR("GameInfo.fromTable: the operation info holds no level description");
        return std::nullopt;
    }
    return fromLevel(operationInfo.front());
}

std::optional<std::string> GameInfo::unplayableReason() const {
    auto side = [](int64_t n) { return n >= 1 && n <= kMaxBoardSide; };
    if (!side(row) || !side(column))
        return "the board of " + std::to_string(row) + " by " + std::to_string(column) +
               " cells is outside 1 to " + std::to_string(kMaxBoardSide);
    if (candyNumber < kMinCandyNumber || candyNumber > GameConstants::candytype::CANDY_TYPE_6)
        return "the candy number " + std::to_string(candyNumber) + " is outside " +
               std::to_string(kMinCandyNumber) + " to " +
               std::to_string(GameConstants::candytype::CANDY_TYPE_6);
    return std::nullopt;
}

}  // namespace zarvoroot
