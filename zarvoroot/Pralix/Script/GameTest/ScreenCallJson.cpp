/*
 * Turns the argument types of render calls into JSON through one overload set, of(), which args()
 * applies to each argument of a call. Small helpers carry the shared shapes: optional values,
 * grids of records and lists of barrier layers. Composite types call of() again for the positions
 * inside them, so a missing position becomes null at whatever depth it sits. A null container is
 * written as null and an empty one as [] or {}, which keeps the two apart in the record.
 */
#include "zarvoroot/Pralix/Script/GameTest/ScreenCallJson.h"

#include <string>

namespace zarvoroot::screenjson {

namespace {

// An empty optional becomes null, so an absent number can be told from 0 and an absent flag from
// false.
template <class T>
Json optional(const std::optional<T>& v) {
    return v ? Json(*v) : Json();
}

Json text(const std::optional<std::string>& v) {
    return v ? Json(*v) : Json();
}

// Walks rows, then columns, and leaves the shape of one record to the cell function. JSON keys are
// strings, so a record at row 0, column 2 lands under "0" and then "2". A null record keeps its
// key with the value null, and cell is never called for it.
template <class Record, class Fn>
Json grid(const BeanGridPtr<Record>& g, Fn cell) {
    if (!g) return Json();
    Json out = json::object();
    for (const auto& [row, columns] : *g) {
        Json line = json::object();
        for (const auto& [column, record] : columns)
            line[std::to_string(column)] = record ? cell(*record) : Json();
        out[std::to_string(row)] = line;
    }
    return out;
}

// A null layer is written as null instead of being skipped, so the indexes in the array match
// those in the list.
Json layers(const BeanBarrierList& list) {
    Json out = Json::array();
    for (const auto& layer : list)
        out.push_back(layer ? Json{{"row", layer->row}, {"column", layer->column}, {"type", layer->type}}
                            : Json());
    return out;
}

}  // namespace

Json of(const std::optional<int64_t>& v) {
    return optional(v);
}

Json of(const std::optional<bool>& v) {
    return optional(v);
}

Json of(const BoardPosPtr& pos) {
    return pos ? Json{{"row", pos->row}, {"column", pos->column}} : Json();
}

// Null entries stay in place as null: a list of (1,2) and a null position gives
// [{"row":1,"column":2},null].
Json of(const PosListPtr& list) {
    if (!list) return Json();
    Json out = Json::array();
    for (const auto& pos : *list) out.push_back(of(pos));
    return out;
}

Json of(const BeanGridPtr<BeanSubBoard>& g) {
    return grid(g, [](const BeanSubBoard& c) {
        return Json{{"type", c.type}, {"row", c.row}, {"column", c.column}};
    });
}

Json of(const BeanGridPtr<BeanCandyInfo>& g) {
    return grid(g, [](const BeanCandyInfo& c) {
        return Json{{"type", c.type}, {"subtype", c.subtype}, {"row", c.row}, {"column", c.column}};
    });
}

// A cell without a layer list has "barrList" null, while a cell with an empty list has [].
Json of(const BeanGridPtr<BeanGridBarrierInfo>& g) {
    return grid(g, [](const BeanGridBarrierInfo& c) {
        return Json{
            {"row", c.row}, {"column", c.column}, {"barrList", c.barrList ? layers(*c.barrList) : Json()}};
    });
}

Json of(const BeanBombInfoPtr& bomb) {
    if (!bomb) return Json();
    return Json{{"pos", of(bomb->pos)},
                {"bombType", bomb->bombType},
                {"bombEndType", bomb->bombEndType},
                {"bombTime", bomb->bombTime},
                {"score", bomb->score}};
}

// The keys of this map are used as they are, without the to_string step the number-keyed maps
// need. A null bomb becomes null under its key.
Json of(const BombListPtr& list) {
    if (!list) return Json();
    Json out = json::object();
    for (const auto& [key, bomb] : *list) out[key] = of(bomb);
    return out;
}

// Each leg is held by value, so an entry is always an object; just its two ends can be null.
Json of(const BeanTraceListPtr& list) {
    if (!list) return Json();
    Json out = Json::array();
    for (const auto& leg : *list)
        out.push_back(Json{{"startPos", of(leg.startPos)}, {"targetPos", of(leg.targetPos)}});
    return out;
}

Json of(const BeanBarrierListPtr& list) {
    return list ? layers(*list) : Json();
}

// Keyed by type as a string: a count of 5 for type 2 gives {"2":5}.
Json of(const BeanCountMapPtr& map) {
    if (!map) return Json();
    Json out = json::object();
    for (const auto& [type, number] : *map) out[std::to_string(type)] = number;
    return out;
}

Json of(const BeanStarListPtr& list) {
    if (!list) return Json();
    Json out = Json::array();
    for (const auto& star : *list) out.push_back(Json{{"progress", star.progress}, {"score", star.score}});
    return out;
}

Json of(const std::optional<GameViewGrassGoal>& goal) {
    return goal ? Json{{"grassNum", goal->grassNum}, {"userCollectNum", goal->userCollectNum}} : Json();
}

Json of(const std::optional<GameViewBoxGoal>& goal) {
    return goal ? Json{{"boxNum", goal->boxNum}, {"userCollectNum", goal->userCollectNum}} : Json();
}

// A null user is written as null to keep the order of the players, and each field a user lacks is
// null inside the object.
Json of(const BeanUserInfoListPtr& list) {
    if (!list) return Json();
    Json out = Json::array();
    for (const auto& user : *list) {
        if (!user) {
            out.push_back(Json());
            continue;
        }
        out.push_back(Json{{"uid", text(user->uid)},
                           {"name", text(user->name)},
                           {"avatar", text(user->avatar)},
                           {"gender", optional(user->gender)}});
    }
    return out;
}

// The entries of typeList keep their order; with none of them the field is [] and not null.
Json of(const GameViewComboDataPtr& data) {
    if (!data) return Json();
    Json list = Json::array();
    for (const auto& t : data->typeList) list.push_back(Json{{"type", t.type}, {"subtype", t.subtype}});
    return Json{{"number", optional(data->number)}, {"typeList", list}};
}

Json of(const BeanTurntableListPtr& list) {
    if (!list) return Json();
    Json out = Json::array();
    for (const auto& t : *list) out.push_back(t ? Json{{"pos", of(t->pos)}, {"type", t->type}} : Json());
    return out;
}

Json of(const BeanBoxListPtr& list) {
    if (!list) return Json();
    Json out = Json::array();
    for (const auto& b : *list)
        out.push_back(b ? Json{{"pos", of(b->pos)}, {"row", b->row}, {"column", b->column}} : Json());
    return out;
}

// The list comes by value semantics, not through a pointer, so it has no null form: no avatars
// gives []. Each entry writes itself through its own toJson().
Json of(const std::vector<BeanAvatarDetailInfo>& list) {
    Json out = Json::array();
    for (const auto& a : list) out.push_back(a.toJson());
    return out;
}

// The result is the bare array of points. As args() wraps each argument once more, a touch with
// one point is recorded as [[{...}]]. The point type is written as the number of its enum value.
Json of(const engine::TouchInfo& touch) {
    Json points = Json::array();
    for (const auto& p : touch.points)
        points.push_back(
            Json{{"id", p.id}, {"type", static_cast<int>(p.type)}, {"x", p.position.x}, {"y", p.position.y}});
    return points;
}

}  // namespace zarvoroot::screenjson
