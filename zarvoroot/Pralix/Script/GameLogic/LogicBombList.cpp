/*
 * Builds and combines bomb lists, the maps from cell key to shared record that carry a blast from
 * one step to the next. The named makers all end in addBomb, which overwrites the key, while
 * joinBombList lets a special record stand. addBeginBombByCandy turns a candy's kind into the
 * right maker, and checkListBomb runs it over a slice of the board. Nothing here keeps state: the
 * caller's map is changed in place, and the same record may sit in several lists.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicBombList.h"

#include <limits>

#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot::LogicBombList {

namespace gc = GameConstants;
namespace bt = GameConstants::BombType;
namespace et = GameConstants::BombEndType;
namespace st = GameConstants::SpecCandyType;

std::string getBombKeyByCL(int64_t row, int64_t column) {
    return cellKey(row, column);
}

std::optional<std::string> getBombKey(const BoardPosPtr& pos) {
    return cellKey(pos);
}

// Overwrites whatever the key holds, without joinBombList's rule, so two makers writing the same
// cell into one list leave the later record. A caller's key only changes where the record is
// stored; its position is still the cell.
BeanBombInfoPtr addBomb(const BombListPtr& list, const BoardPosPtr& cell, int64_t bombType,
                        int64_t bombEndType, std::optional<int64_t> bombTime, const OptKey& key,
                        BeanBombDataPtr data) {
    if (!list || !cell) return nullptr;
    // A time left out is stored as 0, which none of the makers below passes; they give 1 or 2.
    auto bomb = std::make_shared<BeanBombInfo>(cell, bombType, bombTime.value_or(0));
    bomb->bombEndType = bombEndType;
    bomb->data = std::move(data);
    (*list)[key ? *key : cellKey(cell->row, cell->column)] = bomb;
    return bomb;
}

// The missing data matters: it lets joinBombList replace this record when a special one claims the
// same cell.
BeanBombInfoPtr addNorBomb(const BombListPtr& list, const BoardPosPtr& cell, const OptKey& key) {
    return addBomb(list, cell, bt::NORMAL, et::CLEAR, 1, key, nullptr);
}
BeanBombInfoPtr addHorBomb(const BombListPtr& list, const BoardPosPtr& cell, const OptKey& key) {
    return addBomb(list, cell, bt::HOR, et::CLEAR, 1, key, nullptr);
}
BeanBombInfoPtr addVerBomb(const BombListPtr& list, const BoardPosPtr& cell, const OptKey& key) {
    return addBomb(list, cell, bt::VER, et::CLEAR, 1, key, nullptr);
}
BeanBombInfoPtr addVerHorBomb(const BombListPtr& list, const BoardPosPtr& cell, const OptKey& key) {
    return addBomb(list, cell, bt::HOR_VER, et::CLEAR, 1, key, nullptr);
}
BeanBombInfoPtr addVerHorFatBomb(const BombListPtr& list, const BoardPosPtr& cell, const OptKey& key) {
    return addBomb(list, cell, bt::HOR_VER_FAT, et::CLEAR, 1, key, nullptr);
}
// The end type SHOW keeps the candy on the board, because LogicBombPhase clears only cells whose
// records end otherwise.
BeanBombInfoPtr addPkgBombShow(const BombListPtr& list, const BoardPosPtr& cell, BeanBombDataPtr data) {
    return addBomb(list, cell, bt::PKG, et::SHOW, 1, std::nullopt, std::move(data));
}
// In spite of its name this record ends with CLEAR, so the second blast takes the candy away.
BeanBombInfoPtr addPkgBombShow2(const BombListPtr& list, const BoardPosPtr& cell, BeanBombDataPtr data) {
    if (cell)
        debug_log_tag("包装糖果爆炸", "添加包装糖果二次爆炸到爆炸数组 row = %d; column = %d", cell->row,
                      cell->column);
    return addBomb(list, cell, bt::PKG_END, et::CLEAR, 2, std::nullopt, std::move(data));
}
// The data must carry the partner cell in its pos, or LogicBombPair::addPairPkgBombToList finds no
// rectangle and adds nothing.
BeanBombInfoPtr addPkgFatBombShow(const BombListPtr& list, const BoardPosPtr& cell, BeanBombDataPtr data) {
    return addBomb(list, cell, bt::FAT_PKG, et::SHOW, 1, std::nullopt, std::move(data));
}
BeanBombInfoPtr addRayNorBomb(const BombListPtr& list, const BoardPosPtr& cell, BeanBombDataPtr data) {
    return addBomb(list, cell, bt::RAY, et::CLEAR, 1, std::nullopt, std::move(data));
}
BeanBombInfoPtr addPkgBomb2Begin(const BombListPtr& list, const BoardPosPtr& cell, BeanBombDataPtr data) {
    return addBomb(list, cell, bt::BOMB_BEGIN, et::SHOW, 2, std::nullopt, std::move(data));
}
BeanBombInfoPtr addPkgBomb1EndShow(const BombListPtr& list, const BoardPosPtr& cell, BeanBombDataPtr data) {
    return addBomb(list, cell, bt::BOMB_END, et::SHOW, 1, std::nullopt, std::move(data));
}
BeanBombInfoPtr addPkgBomb2End(const BombListPtr& list, const BoardPosPtr& cell) {
    return addBomb(list, cell, bt::BOMB_END, et::CLEAR, 2, std::nullopt, nullptr);
}

namespace {
// A record that gives way to whatever is joined onto its cell.
bool yields(const BeanBombInfo& bomb) {
    // The <= test relies on undefined kinds being numbered below NORMAL. Data keeps even a
    // BOMB_BEGIN record in place, since replacing the record would lose it.
    bool plainKind =
        bomb.bombType <= bt::NORMAL || bomb.bombType == bt::BOMB_BEGIN || bomb.bombType == bt::BOMB_END;
    return plainKind && !bomb.data;
}
}  // namespace

// Suppose the target holds a plain record at 3x5 and the source a horizontal one: the horizontal
// record moves in. A vertical one joined later for 3x5 is dropped, so the order of joining decides
// between two specials. Records are shared, so a score written through one list shows in the
// other.
void joinBombList(const BombListPtr& target, const BombListPtr& source) {
    if (!target || !source || target == source) return;
    for (const auto& [key, bomb] : *source) {
        auto it = target->find(key);
        if (it == target->end() || !it->second || yields(*it->second)) (*target)[key] = bomb;
    }
}

// The records share one list object, so getGenPosListByBomb still finds it after some of them have
// been erased, as long as one is left.
void attachGenCandyList(const BombListPtr& list, const PosListPtr& positions) {
    if (!list || list->empty() || !positions || positions->empty()) return;
    for (auto& [key, bomb] : *list)
        if (bomb) bomb->genCandyList = positions;
}

PosListPtr getGenPosListByBomb(const BombListPtr& list) {
    if (!list) return nullptr;
    for (const auto& [key, bomb] : *list)
        if (bomb && bomb->genCandyList && !bomb->genCandyList->empty()) return bomb->genCandyList;
    return nullptr;
}

// Compares positions rather than keys, because addBomb may have stored a record under a key of the
// caller's choosing.
void delBombFromGenList(const BombListPtr& list, const PosListPtr& positions) {
    if (!list || list->empty() || !positions || positions->empty()) return;
    std::erase_if(*list, [&](const auto& entry) {
        const BeanBombInfoPtr& bomb = entry.second;
        if (!bomb || !bomb->pos) return false;
        for (const auto& pos : *positions)
            if (sameCell(pos, bomb->pos)) return true;
        return false;
    });
}

// Only a colour bomb receives the caller's data; for the other kinds it is dropped.
BeanBombInfoPtr addBeginBombByCandy(const BombListPtr& list, const BeanCandyInfoPtr& candy,
                                    BeanBombDataPtr data) {
    if (!list || !candy) {
        debug_log("参数为空");
        return nullptr;
    }
    auto cell = makePos(candy->row, candy->column);
    switch (candy->subtype) {
        case st::NORMAL:
            return addNorBomb(list, cell);
        case st::PACKING:
            // A pending record with time 2 means the second blast is due, and its data is handed
            // on. checkListBomb passes over candies with a pending record, so through that path a
            // wrapped candy gets its first blast.
            if (candy->bombInfo && candy->bombInfo->bombTime == 2)
                return addPkgBombShow2(list, cell, candy->bombInfo->data);
            return addPkgBombShow(list, cell);
        case st::RAY:
            return addRayNorBomb(list, cell, std::move(data));
        case st::HORIZONTAL_STRIPE:
            return addHorBomb(list, cell);
        case st::VERTICAL_STRIPE:
            return addVerBomb(list, cell);
        default:
            return nullptr;
    }
}

namespace {
// The number of candies without a pending bomb that checkListBomb's run visit counts from first to last.
int64_t runLength(const CandySlice& slice, int64_t first, int64_t last) {
    // The tests here mirror the loop in checkListBomb and must change together with it, or runs
    // would be turned down before that loop sees them.
    if (first < 1) return 0;
    int64_t count = 0;
    int64_t colour = 0;
    for (auto it = slice.lower_bound(first); it != slice.end() && it->first <= last; ++it) {
        const BeanCandyInfoPtr& candy = it->second;
        if (!candy || candy->bombInfo) continue;
        if (count == 0) {
            // lower_bound may land beyond an empty start cell; a run has to begin exactly at the
            // start.
            if (it->first != first) break;
            colour = candy->type;
        } else if (candy->type != colour) {
            break;
        }
        ++count;
    }
    return count;
}
}  // namespace

// The length counts steps, not cells: start 3 and length 2 cover indices 3, 4 and 5, and a run
// there needs three candies of one colour, as 3 - 1 == 2. If index 4 is empty or has a pending
// bomb, only two are counted and the answer is null.
BombListPtr checkListBomb(const CandySlice* slice, std::optional<int64_t> start,
                          std::optional<int64_t> length, bool runFlag, std::optional<int64_t> colourType) {
    if (!slice || slice->empty() || !start || !length) return nullptr;
    int64_t first = *start;
    // Caps the end where the sum would not fit: start 5 with the largest length gives the largest
    // value as the last index.
    int64_t last = *length > std::numeric_limits<int64_t>::max() - first ? std::numeric_limits<int64_t>::max()
                                                                         : first + *length;
    // Most visits find no run: count it first, so that only a run builds its records.
    if (runFlag && runLength(*slice, first, last) - 1 != *length) return nullptr;
    auto list = std::make_shared<BombList>();
    int64_t count = 0;
    std::optional<int64_t> colour;
    bool colourFixed = false;
    if (first >= 1) {
        // Indices without a stored candy add nothing and count nothing, so only stored cells are visited.
        for (auto it = slice->lower_bound(first); it != slice->end() && it->first <= last; ++it) {
            const BeanCandyInfoPtr& candy = it->second;
            if (!candy || candy->bombInfo) continue;
            if (runFlag) {
                if (!colourFixed) {
                    // Only the candy at the start index fixes the colour; any other ends the visit.
                    if (it->first != first) break;
                    colourFixed = true;
                    colour = candy->type;
                } else if (candy->type != *colour) {
                    break;
                }
                ++count;
            }
            // Without a colour, a run of types from CANDY_TYPE_7 upwards answers an empty list,
            // which is not the same as the null for no run.
            bool getsBomb =
                colourType ? candy->type == *colourType : candy->type < gc::candytype::CANDY_TYPE_7;
            if (getsBomb) addBeginBombByCandy(list, candy);
        }
    }
    if (runFlag && count - 1 != *length) return nullptr;
    return list;
}

std::string describe(const BombListPtr& list) {
    std::string text;
    if (!list) return "nil";
    for (const auto& [key, bomb] : *list) {
        if (!text.empty()) text += " ";
        text += key + ":" + (bomb ? std::to_string(bomb->bombType) : std::string("nil"));
    }
    return text;
}

}  // namespace zarvoroot::LogicBombList
