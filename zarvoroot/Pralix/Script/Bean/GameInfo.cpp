#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"

#include <algorithm>
#include <array>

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

// The object entries of the list under the key, each read by `read`. A list longer than `most` (0: no
// bound) is not read, and is noted in `overlong` when that is given.
template <class Entry, class Read>
std::optional<std::vector<Entry>> readList(const Json& j, std::string_view key, Read read,
                                           std::optional<GameInfo::OverlongList>* overlong = nullptr,
                                           size_t most = 0) {
    const Json* list = optArray(j, key);
    if (!list) return std::nullopt;
    if (most && list->size() > most) {
        if (overlong && !*overlong) *overlong = GameInfo::OverlongList{std::string(key), list->size(), most};
        return std::vector<Entry>{};
    }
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

// Whether the level asks for boxes: its box task, the last one when there are several, counts above 0.
bool hasBoxGoal(const std::optional<LevelWinCondition>& w) {
    if (!w) return false;
    int64_t boxes = 0;
    for (const LevelTarget& task : w->otherTask)
        if (task.type == GameConstants::OtherTaskType::Box) boxes = task.number;
    return boxes > 0;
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

// Entries of one list skipped for one reason: counted, and logged once with the first of them, so that
// a list of any length costs one line.
class SkipLog {
  public:
    SkipLog(std::string_view list, std::string_view why) : list_(list), why_(why) {}
    SkipLog(const SkipLog&) = delete;
    SkipLog& operator=(const SkipLog&) = delete;
    ~SkipLog() {
        if (count_ == 0) return;
        WARNING("GameInfo: " + std::to_string(count_) + (count_ == 1 ? " entry of " : " entries of ") +
                std::string(list_) + " " + std::string(why_) + (count_ == 1 ? " is" : " are") +
                " skipped, the first " + first_);
    }
    void add(std::string what) {
        if (count_++ == 0) first_ = std::move(what);
    }

  private:
    std::string_view list_;
    std::string_view why_;
    int64_t count_ = 0;
    std::string first_;
};

std::string cellText(std::optional<int64_t> r, std::optional<int64_t> c) {
    auto part = [](std::optional<int64_t> n) { return n ? std::to_string(*n) : std::string("?"); };
    return "at " + part(r) + "x" + part(c);
}

bool within(std::optional<int64_t> n, int64_t lo, int64_t hi) {
    return !n || (*n >= lo && *n <= hi);
}

// Marks over the cells of the largest board, rows and columns counted from 1.
class CellMarks {
  public:
    bool test(int64_t r, int64_t c) const { return marks_[at(r, c)]; }
    void set(int64_t r, int64_t c) { marks_[at(r, c)] = true; }
    // Marks a block of `rows` by `columns` cells from (r, c) on; false, marking nothing, when one of its
    // cells is marked already.
    bool claimBlock(int64_t r, int64_t c, int64_t rows, int64_t columns) {
        for (int64_t rr = r; rr < r + rows; ++rr)
            for (int64_t cc = c; cc < c + columns; ++cc)
                if (test(rr, cc)) return false;
        for (int64_t rr = r; rr < r + rows; ++rr)
            for (int64_t cc = c; cc < c + columns; ++cc) set(rr, cc);
        return true;
    }

  private:
    static size_t at(int64_t r, int64_t c) { return static_cast<size_t>((r - 1) * kMaxBoardSide + (c - 1)); }
    std::array<bool, kMaxBoardSide * kMaxBoardSide> marks_{};
};

// Keeps the entries for which `keep` answers true, in order.
template <class Entry, class Keep>
void keepIf(std::vector<Entry>& list, Keep keep) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Entry& e) { return !keep(e); }),
               list.end());
}

// Checks every list of the level against its board: `rows` by `columns` cells, at most the largest board.
class LevelLists {
  public:
    LevelLists(int64_t rows, int64_t columns)
        : rows_(std::clamp<int64_t>(rows, 0, kMaxBoardSide)),
          columns_(std::clamp<int64_t>(columns, 0, kMaxBoardSide)) {}

    void check(GameInfo& info) const {
        board(info.board);
        obstacles(info.obstacleInfo);
        cells(info.outputList, k::JSON_KEY_OUTPUT_LIST);
        if (info.grassList) cells(*info.grassList, k::JSON_KEY_GRASS_LIST);
        turntables(info.turntables);
        if (info.candyList) candies(*info.candyList);
        if (info.boxList) boxes(*info.boxList);
    }

  private:
    // A row or column that is given lies on the board; one that is not is left to the stores, which
    // skip such entries.
    bool onBoard(std::optional<int64_t> r, std::optional<int64_t> c) const {
        return within(r, 1, rows_) && within(c, 1, columns_);
    }
    // The same, an entry off the board logged in `off`.
    bool onBoard(std::optional<int64_t> r, std::optional<int64_t> c, SkipLog& off) const {
        if (onBoard(r, c)) return true;
        off.add(cellText(r, c));
        return false;
    }

    void board(std::vector<LevelCell>& list) const {
        SkipLog off(k::JSON_KEY_BOARD, "off the board");
        keepIf(list, [&](const LevelCell& e) { return onBoard(e.row, e.column, off); });
    }

    // Entries for one cell stack their layers in list order.
    void obstacles(std::vector<LevelCell>& list) const {
        namespace bt = GameConstants::BarrierType;
        SkipLog off(k::JSON_KEY_OBSTACLE, "off the board");
        SkipLog kind(k::JSON_KEY_OBSTACLE, "of no obstacle kind");
        keepIf(list, [&](const LevelCell& e) {
            if (!onBoard(e.row, e.column, off)) return false;
            if (!within(e.type, bt::ROPE, bt::STONE)) {
                kind.add(cellText(e.row, e.column) + " of type " + std::to_string(*e.type));
                return false;
            }
            return true;
        });
    }

    // Drop exits and grass.
    void cells(std::vector<LevelCell>& list, std::string_view key) const {
        SkipLog off(key, "off the board");
        keepIf(list, [&](const LevelCell& e) { return onBoard(e.row, e.column, off); });
    }

    // A block lies wholly on the board and shares no cell with an earlier block: the screen keeps one
    // turntable per top-left cell and reports each cell of a turn once.
    void turntables(std::vector<LevelCell>& list) const {
        SkipLog off(k::JSON_KEY_TURNTABLE, "whose block leaves the board");
        SkipLog overlap(k::JSON_KEY_TURNTABLE, "sharing a cell with an earlier one");
        CellMarks taken;
        keepIf(list, [&](const LevelCell& e) {
            if (!within(e.row, 1, rows_ - 1) || !within(e.column, 1, columns_ - 1)) {
                off.add(cellText(e.row, e.column));
                return false;
            }
            if (!e.row || !e.column) return true;
            if (taken.claimBlock(*e.row, *e.column, 2, 2)) return true;
            overlap.add(cellText(e.row, e.column));
            return false;
        });
    }

    // Preset candies of a candy type and a special kind that exist; a later entry for a cell replaces
    // an earlier one when the store places them.
    void candies(std::vector<LevelCandy>& list) const {
        namespace ct = GameConstants::candytype;
        namespace sp = GameConstants::SpecCandyType;
        SkipLog off(k::JSON_KEY_CANDY_LIST, "off the board");
        SkipLog kind(k::JSON_KEY_CANDY_LIST, "of no candy type or kind");
        keepIf(list, [&](const LevelCandy& e) {
            if (!onBoard(e.row, e.column, off)) return false;
            if (!within(e.type, ct::CANDY_TYPE_UNDEFINE, ct::CANDY_TYPE_10) ||
                !within(e.subtype, sp::NORMAL, sp::RAY)) {
                kind.add(cellText(e.row, e.column) + " of type " + std::to_string(e.type.value_or(0)) +
                         " and kind " + std::to_string(e.subtype.value_or(0)));
                return false;
            }
            return true;
        });
    }

    // A box covers cells of the board only; boxes may overlap.
    void boxes(std::vector<LevelBox>& list) const {
        SkipLog off(k::JSON_KEY_BOX_LIST, "that leave the board");
        keepIf(list, [&](const LevelBox& e) {
            const std::optional<int64_t> r = e.pos ? e.pos->row : std::nullopt;
            const std::optional<int64_t> c = e.pos ? e.pos->column : std::nullopt;
            if (!onBoard(r, c) || !within(e.row, 1, rows_) || !within(e.column, 1, columns_) ||
                (r && e.row && *r + *e.row - 1 > rows_) || (c && e.column && *c + *e.column - 1 > columns_)) {
                off.add(cellText(r, c));
                return false;
            }
            return true;
        });
    }

    int64_t rows_;
    int64_t columns_;
};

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
        readList<LevelCell>(j, k::JSON_KEY_OBSTACLE, readCell, &info.overlongList, kMaxObstacleEntries)
            .value_or(std::vector<LevelCell>{});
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
    info.showguide = levelJson::optFlag(j, k::JSON_KEY_SHOW_GUIDE);
    info.lan = levelJson::optString(j, k::JSON_KEY_LAN);
    info.isLocalGameId = levelJson::optBool(j, k::JSON_KEY_IS_LOCAL_GAME_ID).value_or(false);
    info.grassList = readList<LevelCell>(j, k::JSON_KEY_GRASS_LIST, readCell);
    info.turntables =
        readList<LevelCell>(j, k::JSON_KEY_TURNTABLE, readCell).value_or(std::vector<LevelCell>{});
    // Without a box goal the boxes are ignored, and so is the length of their list.
    info.boxList =
        readList<LevelBox>(j, k::JSON_KEY_BOX_LIST, readBox,
                           hasBoxGoal(info.winCondition) ? &info.overlongList : nullptr, kMaxBoxEntries);
    LevelLists(info.row, info.column).check(info);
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
    namespace vs = GameConstants::vstype;
    if (vs_type != vs::GAME_VS_LOCAL && vs_type != vs::GAME_VS_ONLINE)
        return "the versus type " + std::to_string(vs_type) + " is neither a level game (1) nor a duel (2)";
    if (overlongList)
        return "the list " + overlongList->key + " of " + std::to_string(overlongList->length) +
               " entries is longer than " + std::to_string(overlongList->most);
    auto side = [](int64_t n) { return n >= 1 && n <= kMaxBoardSide; };
    if (!side(row) || !side(column))
        return "the board of " + std::to_string(row) + " by " + std::to_string(column) +
               " cells is outside 1 to " + std::to_string(kMaxBoardSide);
    if (candyNumber < kMinCandyNumber || candyNumber > GameConstants::candytype::CANDY_TYPE_6)
        return "the candy number " + std::to_string(candyNumber) + " is outside " +
               std::to_string(kMinCandyNumber) + " to " +
               std::to_string(GameConstants::candytype::CANDY_TYPE_6);
    if (!winCondition) return std::nullopt;
    const LevelWinCondition& w = *winCondition;
    auto beyond = [](const std::string& what, int64_t value) -> std::optional<std::string> {
        if (value >= -kMaxMagnitude && value <= kMaxMagnitude) return std::nullopt;
        return "the " + what + " " + std::to_string(value) + " is beyond " + std::to_string(kMaxMagnitude) +
               " either way";
    };
    const std::pair<const char*, int64_t> limits[] = {{"time limit", w.time},
                                                      {"step limit", w.step},
                                                      {"target score", w.score},
                                                      {"bar score", w.barScore},
                                                      {"first star score", w.starScoreLv1},
                                                      {"second star score", w.starScoreLv2},
                                                      {"third star score", w.starScoreLv3}};
    for (const auto& [what, value] : limits)
        if (auto why = beyond(what, value)) return why;
    const std::pair<std::string_view, const std::vector<LevelTarget>*> targets[] = {
        {k::JSON_KEY_COLLECT, &w.collect},
        {k::JSON_KEY_OBSTACLE, &w.obstacle},
        {k::JSON_KEY_OTHER_TASK, &w.otherTask}};
    for (const auto& [key, list] : targets)
        for (const LevelTarget& t : *list) {
            if (auto why = beyond("type of a target in " + std::string(key), t.type)) return why;
            if (auto why = beyond("count of a target in " + std::string(key), t.number)) return why;
        }
    return std::nullopt;
}

}  // namespace zarvoroot
