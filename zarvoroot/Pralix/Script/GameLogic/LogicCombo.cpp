/*
 * Turns match events into view calls and, for the own side, into reports. Own moves enter through
 * showCombo, showPowerup and showBoomByBoomList, which first check that the match is online;
 * pushed opponent data enters through showComboByJson, whose helpers accept only complete,
 * well-formed values. Both routes meet in the same show methods, where the user id is compared
 * with uid_ to choose the side. The view call comes first and the two report calls follow only for
 * Left. Boom and power-up lookups read the candy store, so the candies must still be standing
 * there when they run.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicCombo.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace gc = GameConstants;
namespace spec = GameConstants::SpecCandyType;

namespace {

// A JSON number, or a text that is a number with nothing but spaces around it.
std::optional<double> readNumber(const Json* v) {
    if (!v) return std::nullopt;
    if (v->is_number()) return v->get<double>();
    if (!v->is_string()) return std::nullopt;
    const std::string& text = v->get_ref<const std::string&>();
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // strtod skips leading spaces itself; an end that has not moved means there was no number to
    // read.
    if (end == begin) return std::nullopt;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    // Anything left after the trailing spaces refuses the text: "12 " gives 12, "12a" gives
    // nothing. An overflowing text such as "1e999" reads as infinity and is refused too.
    if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A number read as above that is whole and fits a 64-bit integer.
std::optional<int64_t> readWhole(const Json* v) {
    const std::optional<double> value = readNumber(v);
    // Accepts 5.0 as 5 and refuses 5.5. NaN is unequal to itself and so fails here as well.
    if (!value || std::trunc(*value) != *value) return std::nullopt;
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    // The bounds differ on purpose: -2^63 is a valid int64_t, 2^63 is one past the largest, and
    // casting an out-of-range double would be undefined.
    if (*value < -kLimit || *value >= kLimit) return std::nullopt;
    return static_cast<int64_t>(*value);
}

// A list of candy kinds, as JSON text or as a list; nothing unless every element is an object with a
// whole "type" and "subtype".
std::optional<ComboTypeList> readTypeList(const Json* v) {
    if (!v) return std::nullopt;
    Json decoded;
    if (v->is_string()) {
        std::optional<Json> text = json::parse(v->get_ref<const std::string&>(), "combo type list");
        if (!text) return std::nullopt;
        decoded = std::move(*text);
    } else {
        decoded = *v;
    }
    if (!decoded.is_array()) return std::nullopt;
    ComboTypeList list;
    for (const Json& entry : decoded) {
        if (!entry.is_object()) return std::nullopt;
        const std::optional<int64_t> type = readWhole(json::find(entry, "type"));
        const std::optional<int64_t> subtype = readWhole(json::find(entry, "subtype"));
        // One bad element discards the whole list, so callers never see a shortened one. An empty
        // array still gives an empty list, which is not the same as nothing.
        if (!type || !subtype) return std::nullopt;
        list.push_back({*type, *subtype});
    }
    return list;
}

// Compares positions rather than record pointers, so a different record for the same cell is
// excluded too.
bool excludes(const std::vector<BeanBombInfoPtr>* excluded, const BoardPosPtr& pos) {
    if (!excluded) return false;
    for (const BeanBombInfoPtr& bomb : *excluded)
        if (bomb && sameCell(bomb->pos, pos)) return true;
    return false;
}

}  // namespace

void LogicCombo::init(std::optional<int64_t> vsType, std::optional<std::string> uid) {
    vsType_ = vsType.value_or(gc::vstype::GAME_VS_LOCAL);
    uid_ = std::move(uid).value_or(std::string());
}

void LogicCombo::clear() {
    vsType_ = gc::vstype::GAME_VS_LOCAL;
    uid_.clear();
}

bool LogicCombo::isOnline() const {
    return vsType_ == gc::vstype::GAME_VS_ONLINE;
}

std::optional<int64_t> LogicCombo::getSideType(const std::optional<std::string>& userId) const {
    if (!userId) return std::nullopt;
    return *userId == uid_ ? gc::Side::Left : gc::Side::Right;
}

void LogicCombo::showCombo(LogicComboController* controller, const std::optional<std::string>& userId,
                           std::optional<int64_t> number, bool isOpponent) {
    if (!isOnline()) return;
    if (!controller || !userId || !number) return;
    // Taking 1 from the smallest int64_t would overflow.
    if (!isOpponent && *number == std::numeric_limits<int64_t>::min()) return;
    // An own counter of 6 shows 5, the smallest number shown, while 5 becomes 4 and is dropped; an
    // opponent's 5 is shown as 5. The flag decides only this step, as the side comes from the user
    // id.
    const int64_t shown = isOpponent ? *number : *number - 1;
    if (shown < MIN_COMBO_SHOWN) return;
    const std::optional<int64_t> side = getSideType(userId);
    if (!side) return;
    auto data = std::make_shared<GameViewComboData>();
    data->number = shown;
    controller->gameViewShowCombo(gc::ComboType::Combo, *side, data);
    if (*side != gc::Side::Left) return;
    // Reports the number already lowered by 1, the same one the view received.
    controller->reportCombo(gc::ComboType::Combo, shown, std::nullopt);
    controller->reportComboStati(STATI_COMBO);
}

void LogicCombo::showPowerup(LogicComboController* controller, const std::optional<std::string>& userId,
                             const BoardPosPtr& first, const BoardPosPtr& second) {
    if (!isOnline()) return;
    if (!controller || !userId || !first || !second) return;
    const std::optional<int64_t> side = getSideType(userId);
    if (!side) return;
    const BeanCandyInfoPtr a = candies_.getCandy(first->row, first->column);
    const BeanCandyInfoPtr b = candies_.getCandy(second->row, second->column);
    // If either candy is already gone from the store, no power-up is shown. Whether the two are
    // specials is not tested here.
    if (!a || !b) return;
    showPowerupByData(controller, side, ComboTypeList{{a->type, a->subtype}, {b->type, b->subtype}}, userId);
}

bool LogicCombo::showBoomByBoomList(LogicComboController* controller, const BombList* bombList,
                                    const std::optional<std::string>& userId,
                                    const std::vector<BeanBombInfoPtr>* excluded) {
    if (!isOnline()) return false;
    if (!bombList || bombList->empty()) {
        debug_log("list nil");
        return false;
    }
    // The order of these lookups is the ranking: a colour bomb anywhere in the list wins over a
    // wrapped candy that comes earlier.
    std::optional<GameViewComboTypeInfo> kind = isExistRay(bombList, excluded);
    if (kind) {
        debug_log("existRay");
    } else if ((kind = isExistPkg(bombList, excluded))) {
        debug_log("existPkg");
    } else if ((kind = isExistStr(bombList, excluded))) {
        debug_log("existStr");
    } else {
        return false;
    }
    showBoomByTypeObj(controller, kind, userId);
    // Stays true even if showBoomByTypeObj returned early for lack of a controller or user id.
    return true;
}

// Walks the list in its own order and returns the first match. The bomb record supplies only the
// position; type and subtype come from the candy now stored there, so a cell already emptied is
// passed over.
template <class Match>
std::optional<GameViewComboTypeInfo> LogicCombo::findSpecial(const BombList* bombList,
                                                             const std::vector<BeanBombInfoPtr>* excluded,
                                                             Match matches) const {
    if (!bombList) return std::nullopt;
    for (const auto& [key, bomb] : *bombList) {
        if (!bomb || !bomb->pos || excludes(excluded, bomb->pos)) continue;
        const BeanCandyInfoPtr candy = candies_.getCandy(bomb->pos->row, bomb->pos->column);
        if (candy && matches(candy->subtype)) return GameViewComboTypeInfo{candy->type, candy->subtype};
    }
    return std::nullopt;
}

std::optional<GameViewComboTypeInfo> LogicCombo::isExistRay(
    const BombList* bombList, const std::vector<BeanBombInfoPtr>* excluded) const {
    return findSpecial(bombList, excluded, [](int64_t subtype) { return subtype == spec::RAY; });
}

std::optional<GameViewComboTypeInfo> LogicCombo::isExistPkg(
    const BombList* bombList, const std::vector<BeanBombInfoPtr>* excluded) const {
    return findSpecial(bombList, excluded, [](int64_t subtype) { return subtype == spec::PACKING; });
}

std::optional<GameViewComboTypeInfo> LogicCombo::isExistStr(
    const BombList* bombList, const std::vector<BeanBombInfoPtr>* excluded) const {
    return findSpecial(bombList, excluded, [](int64_t subtype) {
        // Both stripe directions count as one class, so whichever comes first in the list is
        // taken.
        return subtype == spec::HORIZONTAL_STRIPE || subtype == spec::VERTICAL_STRIPE;
    });
}

void LogicCombo::showBoomByTypeObj(LogicComboController* controller,
                                   const std::optional<GameViewComboTypeInfo>& kind,
                                   const std::optional<std::string>& userId) {
    if (!controller || !kind || !userId) return;
    const std::optional<int64_t> side = getSideType(userId);
    if (!side) return;
    auto data = std::make_shared<GameViewComboData>();
    data->typeList = {*kind};
    controller->gameViewShowCombo(gc::ComboType::Boom, *side, data);
    if (*side != gc::Side::Left) return;
    controller->reportCombo(gc::ComboType::Boom, std::nullopt, data->typeList);
    // Every kind other than RAY is counted under STATI_BOOM_SPECIAL.
    controller->reportComboStati(kind->subtype == spec::RAY ? STATI_BOOM_RAY : STATI_BOOM_SPECIAL);
}

// Takes the side from the caller instead of deriving it; the user id is only required to be
// present.
void LogicCombo::showPowerupByData(LogicComboController* controller, std::optional<int64_t> side,
                                   const std::optional<ComboTypeList>& typeList,
                                   const std::optional<std::string>& userId) {
    if (!controller || !side || !typeList || !userId) return;
    auto data = std::make_shared<GameViewComboData>();
    data->typeList = *typeList;
    controller->gameViewShowCombo(gc::ComboType::Powerup, *side, data);
    if (*side != gc::Side::Left) return;
    controller->reportCombo(gc::ComboType::Powerup, std::nullopt, data->typeList);
    controller->reportComboStati(STATI_POWERUP);
}

void LogicCombo::showComboByJson(LogicComboController* controller, const std::optional<std::string>& userId,
                                 const Json& extraInfo) {
    // The own id may be the empty text after init or clear, and an empty id here would then match
    // it and count as Left.
    if (!controller || !userId || userId->empty()) return;
    if (!extraInfo.is_object() || extraInfo.empty()) return;
    // Numbers sent as text work too: a combotype or count of "7" reads as 7. A combotype that
    // matches none of the branches below does nothing.
    const std::optional<int64_t> kind = readWhole(json::find(extraInfo, "combotype"));
    if (!kind) return;
    if (*kind == gc::ComboType::Combo) {
        if (const Json* count = json::find(extraInfo, "count")) {
            // Passing true shows the count without taking 1 off; counts below MIN_COMBO_SHOWN are
            // still dropped.
            if (std::optional<int64_t> number = readWhole(count)) showCombo(controller, userId, number, true);
        }
    } else if (*kind == gc::ComboType::Boom) {
        const std::optional<ComboTypeList> list = readTypeList(json::find(extraInfo, "typelist"));
        // A boom names a single candy, so only the first entry is used, and the emptiness test
        // must come before front().
        if (list && !list->empty()) showBoomByTypeObj(controller, list->front(), userId);
    } else if (*kind == gc::ComboType::Powerup) {
        const std::optional<int64_t> side = getSideType(userId);
        if (!side) return;
        const std::optional<ComboTypeList> list = readTypeList(json::find(extraInfo, "typelist"));
        // Unlike the boom, an empty list is passed on here and shown with no candies.
        if (list) showPowerupByData(controller, side, list, userId);
    }
}

}  // namespace zarvoroot
