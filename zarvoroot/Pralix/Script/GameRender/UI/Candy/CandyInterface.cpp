#include "zarvoroot/Pralix/Script/GameRender/UI/Candy/CandyInterface.h"

#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderInterface.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
constexpr int64_t kPoolSide = 9;

}  // namespace

void CandyInterface::preload() {
    candy_infos.clear();
    for (int64_t r = 1; r <= kPoolSide; ++r)
        for (int64_t c = 1; c <= kPoolSide; ++c) candy_infos[r][c] = std::make_shared<Candy>(Candy{r, c});
}

void CandyInterface::initialize() {
    for (int64_t r = 1; r <= kPoolSide; ++r)
        for (int64_t c = 1; c <= kPoolSide; ++c)
            if (!getCandy(r, c)) candy_infos[r][c] = std::make_shared<Candy>(Candy{r, c});
}

void CandyInterface::update(double) {
    reports_.update();
}

void CandyInterface::clear() {
    reports_.clear();
    for (auto& [row, columns] : candy_infos)
        for (auto& [column, candy] : columns)
            if (candy) {
                candy->shown = false;
                candy->look = Look::Still;
            }
}

CandyInterface::CandyPtr CandyInterface::getCandy(int64_t row, int64_t column) const {
    auto r = candy_infos.find(row);
    if (r == candy_infos.end()) return nullptr;
    auto c = r->second.find(column);
    return c == r->second.end() ? nullptr : c->second;
}

CandyInterface::CandyPtr CandyInterface::candyAt(const BoardPosPtr& pos) const {
    return pos ? getCandy(pos->row, pos->column) : nullptr;
}

void CandyInterface::store(const CandyPtr& candy, int64_t row, int64_t column) {
    candy->row = row;
    candy->column = column;
    candy_infos[row][column] = candy;
}

CandyInterface::CandyPtr CandyInterface::getCandyCache() {
    if (candyCache.empty()) return nullptr;
    CandyPtr candy = candyCache.back();
    candyCache.pop_back();
    return candy;
}

CandyInterface::CandyPtr CandyInterface::setCandy(int64_t type, int64_t subtype, int64_t row,
                                                  int64_t column) {
    CandyPtr candy = getCandy(row, column);
    if (!candy) {
        candy = getCandyCache();
        if (!candy) candy = std::make_shared<Candy>();
        store(candy, row, column);
    }
    candy->type = type;
    candy->subtype = subtype;
    candy->shown = true;
    candy->look = Look::Still;
    return candy;
}

void CandyInterface::initCandyInfo(const BeanGridPtr<BeanCandyInfo>& candyInfos) {
    if (!candyInfos) return;
    for (const auto& [row, columns] : *candyInfos)
        for (const auto& [column, info] : columns)
            if (info) setCandy(info->type, info->subtype, info->row, info->column);
}

void CandyInterface::setCandyNormalByPosList(const PosListPtr& posList) {
    if (!posList) return;
    for (const auto& pos : *posList)
        if (auto candy = candyAt(pos)) candy->look = Look::Still;
}

void CandyInterface::showMoveTip(OptInt type, const BoardPosPtr& pos) {
    if (auto candy = candyAt(pos)) candy->look = type == 0 ? Look::Hint : Look::Highlight;
}

void CandyInterface::glide(const std::vector<Move>& moves,
                           const std::function<void(int64_t, int64_t)>& arrived) {
    for (const Move& m : moves)
        if (m.candy) candy_infos[m.candy->row].erase(m.candy->column);
    for (const Move& m : moves)
        if (m.candy) store(m.candy, m.row, m.column);
    for (const Move& m : moves) {
        const int64_t row = m.row, column = m.column;
        if (m.candy)
            reports_.add([arrived, row, column] { arrived(row, column); });
        else
            arrived(row, column);
    }
}

void CandyInterface::swapCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    if (!pos1 || !pos2) return;
    glide({{candyAt(pos1), pos2->row, pos2->column}, {candyAt(pos2), pos1->row, pos1->column}},
          [pos1, pos2](int64_t row, int64_t column) {
              withReceiver(
                  [&](GameRenderCallback& cb) { cb.swapCandyDidFinish(makePos(row, column), pos1, pos2); });
          });
}

void CandyInterface::turntableAni(const BoardPosPtr& pos, OptInt type) {
    if (!pos) return;
    const int64_t r = pos->row, c = pos->column;
    // Clockwise the top-left cell goes right, the others follow round the block.
    std::vector<std::pair<int64_t, int64_t>> ring = {{r, c}, {r, c + 1}, {r + 1, c + 1}, {r + 1, c}};
    const bool clockwise = type == gc::turntabletype::CLOCKWISE;
    std::vector<Move> moves;
    for (size_t i = 0; i < ring.size(); ++i) {
        const auto& to = ring[clockwise ? (i + 1) % 4 : (i + 3) % 4];
        moves.push_back({getCandy(ring[i].first, ring[i].second), to.first, to.second});
    }
    glide(moves, [](int64_t row, int64_t column) {
        withReceiver([&](GameRenderCallback& cb) { cb.turntableDidFinish(makePos(row, column)); });
    });
}

void CandyInterface::changeCandyPos(const BoardPosPtr& startPos, const BoardPosPtr& endPos) {
    if (!startPos || !endPos) return;
    CandyPtr candy = candyAt(startPos);
    if (!candy) return;
    CandyPtr standing = candyAt(endPos);
    if (standing == candy) return;
    if (standing) {
        standing->shown = false;
        candyCache.push_back(standing);
    }
    candy_infos[startPos->row].erase(startPos->column);
    store(candy, endPos->row, endPos->column);
}

void CandyInterface::startDropCandyTrace(const BeanTraceListPtr& traceList, const BoardPosPtr& startPos,
                                         const BoardPosPtr& endPos, OptInt type, OptInt subtype) {
    if (!traceList || traceList->empty() || !startPos || !endPos) return;
    CandyPtr candy = candyAt(startPos);
    if (!candy) candy = setCandy(type.value_or(0), subtype.value_or(0), endPos->row, endPos->column);
    candy->shown = true;
    // The legs become screen points, kept in their positions.
    for (auto& leg : *traceList) {
        if (leg.startPos) leg.startPos->getPos();
        if (leg.targetPos) leg.targetPos->getPos();
    }
    changeCandyPos(startPos, endPos);
    reports_.add([startPos, endPos] {
        withReceiver([&](GameRenderCallback& cb) { cb.dropCandyDidFinish(startPos, endPos); });
    });
}

void CandyInterface::showCandyBomb(const BombListPtr& bombInfoList) {
    if (!bombInfoList) return;
    auto finished = [bombInfoList](const BeanBombInfoPtr& bomb, const CandyPtr& candy) {
        if (bomb->bombType != gc::BombType::RAY)
            withReceiver([&](GameRenderCallback& cb) { cb.candyBombDidFinish(bomb, bombInfoList); });
        if (candy && bomb->bombEndType == gc::BombEndType::CLEAR) candy->shown = false;
    };
    // A report may change the map; walk what it held at the call.
    std::vector<BeanBombInfoPtr> bombs;
    for (const auto& [key, bomb] : *bombInfoList)
        if (bomb) bombs.push_back(bomb);
    for (const auto& bomb : bombs) {
        CandyPtr candy = candyAt(bomb->pos);
        if (!candy) {
            debug_log("not find bomb candy in showCandyBomb function, call back");
            finished(bomb, nullptr);
        } else {
            std::vector<PendingReports::Stage> stages;
            if (bomb->bombType > gc::BombType::NORMAL) {
                stages.push_back([bomb] {
                    withReceiver([&](GameRenderCallback& cb) { cb.showCandyShowFinishPart1(bomb); });
                });
                stages.push_back([bomb] {
                    withReceiver([&](GameRenderCallback& cb) { cb.showCandyShowFinishPart2(bomb); });
                });
            }
            stages.push_back([finished, bomb, candy] { finished(bomb, candy); });
            reports_.add(std::move(stages));
        }
        if (bomb->bombType == gc::BombType::RAY && g_game_interface) g_game_interface->showRayCandy(bomb);
    }
}

void CandyInterface::showSpecCandy(const BoardPosPtr& pos, OptInt type, OptInt specialType) {
    auto finished = [pos] { withReceiver([&](GameRenderCallback& cb) { cb.specCandyShowFinish(pos); }); };
    CandyPtr candy = candyAt(pos);
    if (!candy) {
        debug_log("not find candy in showSpecCandy function, call back");
        finished();
        return;
    }
    candy->type = type.value_or(candy->type);
    candy->subtype = specialType.value_or(candy->subtype);
    candy->shown = true;
    reports_.add(finished);
}

void CandyInterface::showNewCandyType(OptInt row, OptInt column, OptInt, OptInt newType) {
    if (!row || !column) return;
    CandyPtr candy = getCandy(*row, *column);
    if (!candy) return;
    // The cell holds the new candy from now on; the flip's two halves end a frame apart.
    candy->type = newType.value_or(candy->type);
    const int64_t r = *row, c = *column;
    reports_.add(
        {[] {},
         [r, c] { withReceiver([&](GameRenderCallback& cb) { cb.newCandyCreateFinish(makePos(r, c)); }); }});
}

}  // namespace zarvoroot
