/*
 * Turns view calls into operations on the candy widgets, which are kept in a map by row and then
 * column, and turns the end of an operation into a call on the match receiver. A call typically
 * looks its widget up by cell and starts an operation with a closure that carries the cell or
 * record to report. The closures run later, out of update or when another operation cuts the first
 * short, and the receiver may then call back in and change the map. A widget pushed off its cell
 * by a fall becomes a spare, which place uses before it makes a new one.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Candy/CandyInterface.h"

#include <algorithm>
#include <cstdio>

#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderInterface.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
namespace st = candystage;
// Rows and columns count from 1, so the pool loops run from 1 to 9 inclusive. place still makes
// widgets for cells outside this square when asked.
constexpr int64_t kPoolSide = 9;

}  // namespace

// Built on first use and then handed to each widget. The lambda captures nothing, so a widget's
// copy does not depend on this object.
const Candy::SwapCallback& CandyInterface::getSwapCallback() {
    if (!_swap_cb)
        _swap_cb = [](int64_t startRow, int64_t startColumn, int64_t targetRow, int64_t targetColumn) {
            auto pos1 = makePos(startRow, startColumn), pos2 = makePos(targetRow, targetColumn);
            withReceiver([&](GameRenderCallback& cb) { cb.candySwapCallBack(pos1, pos2); });
        };
    return *_swap_cb;
}

// Without a board the answer is the zero point, so a widget placed then has to be placed again
// once the board exists.
engine::Vec3 CandyInterface::pointOf(int64_t row, int64_t column) const {
    return g_board_interface ? g_board_interface->getBasePoint(row, column) : engine::Vec3(0.0f);
}

// emplace replaces a map that is already there, so a second call lets go of its widgets.
void CandyInterface::preload() {
    candy_infos.emplace();
    for (int64_t r = 1; r <= kPoolSide; ++r)
        for (int64_t c = 1; c <= kPoolSide; ++c)
            (*candy_infos)[r][c] = std::make_shared<Candy>(r, c, getSwapCallback());
}

// Fills the cells preload left empty and sets up the whole pool. Candy::init is meant to run once
// for a widget, so this belongs before play, when place has not yet put widgets of its own on the
// grid.
void CandyInterface::initialize() {
    if (!candy_infos) candy_infos.emplace();
    for (int64_t r = 1; r <= kPoolSide; ++r)
        for (int64_t c = 1; c <= kPoolSide; ++c) {
            CandyPtr& candy = (*candy_infos)[r][c];
            if (!candy) candy = std::make_shared<Candy>(r, c, getSwapCallback());
            candy->init();
        }
}

void CandyInterface::update(double dt) {
    if (!candy_infos) candy_infos.emplace();
    // The widgets are gathered first because their update may report an end, and the receiver may
    // then erase or add cells, which would upset a walk over the map itself. The shared pointers
    // also keep a widget alive if it leaves the map meanwhile. A report must not call update
    // again, since that would clear this list during its walk.
    std::vector<CandyPtr>& busyOnes = updating_;
    busyOnes.clear();
    for (const auto& [row, columns] : *candy_infos)
        for (const auto& [column, candy] : columns)
            if (candy && (candy->stage == st::CANDY_PLAY_ANI || candy->stage == st::CANDY_MOVEING ||
                          candy->stage == st::CANDY_DROPING))
                busyOnes.push_back(candy);
    for (const auto& candy : busyOnes) candy->update(dt);
    busyOnes.clear();
}

void CandyInterface::clear() {
    if (!candy_infos) return;
    for (auto& [row, columns] : *candy_infos)
        for (auto& [column, candy] : columns)
            if (candy) candy->clear();
}

// Asks only the widgets on the grid; spares are not counted.
bool CandyInterface::busy() const {
    if (!candy_infos) return false;
    for (const auto& [row, columns] : *candy_infos)
        for (const auto& [column, candy] : columns)
            if (candy && candy->busy()) return true;
    return false;
}

// Looks up with find, since operator[] would add an empty entry for each cell asked about.
CandyPtr CandyInterface::getCandy(int64_t row, int64_t column) const {
    if (!candy_infos) return nullptr;
    auto r = candy_infos->find(row);
    if (r == candy_infos->end()) return nullptr;
    auto c = r->second.find(column);
    return c == r->second.end() ? nullptr : c->second;
}

// Keeps the widget's own row and column equal to its map key, which glide relies on when it erases
// by them. The old cell is not erased here, and a widget already on the new cell is overwritten
// without becoming a spare, so callers deal with both first.
void CandyInterface::store(const CandyPtr& candy, int64_t row, int64_t column) {
    if (!candy_infos) candy_infos.emplace();
    candy->setrowcolumn(row, column);
    (*candy_infos)[row][column] = candy;
}

void CandyInterface::storeCandyCache(const CandyPtr& candy) {
    if (candy) candyCache.push_back(candy);
}

CandyPtr CandyInterface::getCandyCache() {
    if (candyCache.empty()) return nullptr;
    CandyPtr candy = std::move(candyCache.back());
    candyCache.pop_back();
    return candy;
}

CandyPtr CandyInterface::setCandy(int64_t type, int64_t subtype, int64_t row, int64_t column) {
    CandyPtr candy = place(row, column);
    candy->setCandyType(type, subtype);
    return candy;
}

CandyPtr CandyInterface::place(int64_t row, int64_t column) {
    if (!candy_infos) candy_infos.emplace();
    (*candy_infos)[row];
    CandyPtr candy = getCandy(row, column);
    if (!candy) {
        candy = getCandyCache();
        if (candy) {
            // A spare has been set up before and only needs its new cell; init is for new widgets.
            candy->reInit(row, column, getSwapCallback());
        } else {
            candy = std::make_shared<Candy>(row, column, getSwapCallback());
            candy->init();
        }
        store(candy, row, column);
    }
    // Done for a widget already on the cell as well, so it returns to the cell's point.
    candy->setPosition(pointOf(row, column));
    return candy;
}

void CandyInterface::clearCandy(OptInt row, OptInt column) {
    if (!row || !column || !candy_infos || !candy_infos->count(*row)) return;
    CandyPtr candy = getCandy(*row, *column);
    if (!candy) {
        debug_log("clear candy fail in clearCandy.Because the candy is nil");
        return;
    }
    // The widget stays in the map, so the next setCandy on this cell finds and reuses it.
    candy->clear();
}

void CandyInterface::changeCandyPos(const BoardPosPtr& startPos, const BoardPosPtr& endPos) {
    if (!startPos || !endPos) return;
    CandyPtr candy = getCandy(startPos->row, startPos->column);
    if (!candy) return;
    CandyPtr standing = getCandy(endPos->row, endPos->column);
    // When both positions name one cell, going on would hide the candy and stack it as a spare
    // while it still stands on the grid.
    if (standing == candy) return;
    if (standing) {
        // hide reports what the widget still owes, so this comes before it joins the spares.
        standing->hide();
        storeCandyCache(standing);
    }
    (*candy_infos)[startPos->row].erase(startPos->column);
    store(candy, endPos->row, endPos->column);
}

void CandyInterface::initCandyInfo(const BeanGridPtr<BeanCandyInfo>& candyInfos) {
    if (!candyInfos) return;
    // The cell is taken from the record's own row and column, not from the grid keys.
    for (const auto& [row, columns] : *candyInfos)
        for (const auto& [column, info] : columns)
            if (info) setCandy(info->type, info->subtype, info->row, info->column);
}

void CandyInterface::setCandyNormalByPosList(const PosListPtr& posList) {
    if (!posList) return;
    for (const auto& pos : *posList)
        if (pos)
            if (auto candy = getCandy(pos->row, pos->column); candy && !candy->busy())
                candy->setCandyType(candy->candytype, candy->specType);
}

void CandyInterface::showMoveTip(OptInt type, const BoardPosPtr& pos) {
    if (!pos) return;
    CandyPtr candy = getCandy(pos->row, pos->column);
    if (!candy) return;
    // An absent type does not equal 0, so it plays the idle highlight.
    if (type == 0)
        candy->showMoveTip();
    else
        candy->showCandyEffect();
}

void CandyInterface::glide(const std::vector<Move>& moves, const Candy::CellCallback& arrived) {
    // All movers leave their old cells before one is stored. In a swap of A on (1,1) and B on
    // (1,2), storing A on (1,2) first and then erasing B's old cell would remove A from the map.
    for (const Move& m : moves)
        if (m.candy) (*candy_infos)[m.candy->row].erase(m.candy->column);
    std::vector<std::pair<int64_t, int64_t>> unmoved;
    for (const Move& m : moves) {
        if (!m.candy) {
            unmoved.emplace_back(m.row, m.column);
            continue;
        }
        store(m.candy, m.row, m.column);
        m.candy->movePosition(pointOf(m.row, m.column), arrived);
    }
    // Reported last, so the receiver finds the other widgets already on their new cells.
    for (auto [row, column] : unmoved) arrived(row, column);
}

void CandyInterface::swapCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    if (!pos1 || !pos2) return;
    if (!candy_infos) candy_infos.emplace();
    // The receiver is told once for each of the two moves. If pos2 has no widget, the arrival at
    // pos1 is the one reported at once.
    glide({{getCandy(pos1->row, pos1->column), pos2->row, pos2->column},
           {getCandy(pos2->row, pos2->column), pos1->row, pos1->column}},
          [pos1, pos2](int64_t row, int64_t column) {
              withReceiver(
                  [&](GameRenderCallback& cb) { cb.swapCandyDidFinish(makePos(row, column), pos1, pos2); });
          });
}

void CandyInterface::turntableAni(const BoardPosPtr& pos, OptInt type) {
    if (!pos) return;
    if (!candy_infos) candy_infos.emplace();
    const int64_t r = pos->row, c = pos->column;
    // The four cells in turning order, with pos as the corner of lowest row and column. For pos
    // (3,4) a clockwise turn takes (3,4) to (3,5), (3,5) to (4,5), (4,5) to (4,4) and (4,4) to
    // (3,4).
    const std::vector<std::pair<int64_t, int64_t>> ring = {{r, c}, {r, c + 1}, {r + 1, c + 1}, {r + 1, c}};
    const bool clockwise = type == gc::turntabletype::CLOCKWISE;
    std::vector<Move> moves;
    for (size_t i = 0; i < ring.size(); ++i) {
        // Adding 3 modulo 4 is one step back without a negative index: from 0 it gives 3. An
        // absent type also turns this way.
        const auto& to = ring[clockwise ? (i + 1) % 4 : (i + 3) % 4];
        moves.push_back({getCandy(ring[i].first, ring[i].second), to.first, to.second});
    }
    glide(moves, [](int64_t row, int64_t column) {
        withReceiver([&](GameRenderCallback& cb) { cb.turntableDidFinish(makePos(row, column)); });
    });
}

void CandyInterface::startDropCandyTrace(const BeanTraceListPtr& traceList, const BoardPosPtr& startPos,
                                         const BoardPosPtr& endPos, OptInt type, OptInt subtype) {
    if (!traceList || !startPos || !endPos) return;
    CandyPtr candy = getCandy(startPos->row, startPos->column);
    const bool placed = !candy;
    // With no widget on the start cell, the candy enters the board here, and its widget is filed
    // under the end cell from the outset.
    if (placed) candy = place(endPos->row, endPos->column);
    const auto hasLeg = [](const BeanTraceLeg& leg) { return leg.startPos && leg.targetPos; };
    if (placed) {
        const int64_t t = type.value_or(0), s = subtype.value_or(gc::SpecCandyType::NORMAL);
        // With a usable leg the fall itself brings the look; without one nothing else would show
        // it, so it is set now.
        if (std::any_of(traceList->begin(), traceList->end(), hasLeg))
            candy->setCandyTypeBeforeFall(t, s);
        else
            candy->setCandyType(t, s);
    }
    std::vector<CandyTrace> legs;
    legs.reserve(traceList->size());
    // A leg mostly starts where the one before it ends: that cell's point is not asked for again, unless
    // debug output is on, which may have a line for every point asked.
    const bool reuse = !debugLogOn();
    const BoardPos* lastCell = nullptr;
    engine::Vec3 lastPoint{0.0f};
    // For legs (1,2) to (2,2) and (2,2) to (2,3), the board is asked for three points instead of
    // four. lastCell points into the trace list, which outlives this call.
    const auto point = [&](const BoardPos& cell) {
        if (!reuse || !lastCell || lastCell->row != cell.row || lastCell->column != cell.column) {
            lastPoint = pointOf(cell.row, cell.column);
            lastCell = &cell;
        }
        return lastPoint;
    };
    for (const auto& leg : *traceList) {
        if (!hasLeg(leg)) continue;
        const engine::Vec3 from = point(*leg.startPos);
        legs.push_back({from, point(*leg.targetPos)});
    }
    candy->startDropTrace(
        std::move(legs), type.value_or(candy->candytype), subtype.value_or(candy->specType),
        [startPos, endPos] {
            withReceiver([&](GameRenderCallback& cb) { cb.dropCandyDidFinish(startPos, endPos); });
        });
    // A widget standing on the end cell is hidden and becomes a spare. For a candy placed above
    // this changes nothing, as it is already on its end cell.
    changeCandyPos(startPos, endPos);
}

void CandyInterface::showCandyBomb(const BombListPtr& bombInfoList) {
    if (!bombInfoList) return;
    // Holding the list keeps the whole bomb map alive until the last explosion has reported.
    auto finished = [this, bombInfoList](const BeanBombInfoPtr& bomb) {
        if (!bomb) return;
        if (bomb->bombType != gc::BombType::RAY)
            withReceiver([&](GameRenderCallback& cb) { cb.candyBombDidFinish(bomb, bombInfoList); });
        // The clearing follows the report, so the receiver is called while the candy is still on
        // its cell.
        if (bomb->bombEndType == gc::BombEndType::CLEAR && bomb->pos)
            clearCandy(bomb->pos->row, bomb->pos->column);
    };
    // A report may change the map; walk what it held at the call.
    std::vector<BeanBombInfoPtr> bombs;
    for (const auto& [key, bomb] : *bombInfoList)
        if (bomb) bombs.push_back(bomb);
    for (const auto& bomb : bombs) {
        CandyPtr candy = bomb->pos ? getCandy(bomb->pos->row, bomb->pos->column) : nullptr;
        if (candy) {
            candy->showCandyBomb(finished, bomb);
        } else {
            debug_log("not find bomb candy in showCandyBomb function, call back");
            finished(bomb);
        }
        // Runs whether or not the cell has a widget.
        if (bomb->bombType == gc::BombType::RAY && g_game_interface) g_game_interface->showRayCandy(bomb);
    }
}

void CandyInterface::showSpecCandy(const BoardPosPtr& pos, OptInt type, OptInt specialType) {
    // Called at once when there is no widget, even for a null pos, which is then passed on as it
    // is.
    auto finished = [pos] { withReceiver([&](GameRenderCallback& cb) { cb.specCandyShowFinish(pos); }); };
    CandyPtr candy = pos ? getCandy(pos->row, pos->column) : nullptr;
    if (!candy) {
        debug_log("not find candy in showSpecCandy function, call back");
        finished();
        return;
    }
    candy->showSpecCandy(type.value_or(candy->candytype), specialType.value_or(candy->specType), finished);
}

void CandyInterface::showNewCandyType(OptInt row, OptInt column, OptInt oldType, OptInt newType) {
    if (!row || !column) return;
    CandyPtr candy = getCandy(*row, *column);
    if (!candy) return;
    const int64_t r = *row, c = *column;
    const int64_t to = newType.value_or(candy->candytype);
    // The widget holds this closure as its completion, so a strong pointer in it would make the
    // widget own itself until the report.
    std::weak_ptr<Candy> weak = candy;
    candy->hideOldCandyDisplay(oldType.value_or(candy->candytype), [weak, to, r, c](int64_t, int64_t) {
        auto widget = weak.lock();
        if (!widget) return;
        // The second half starts from the end of the first. This works because a completion is
        // taken out before it runs, leaving room for the new one. The report names the cell of the
        // original call.
        widget->showNewCandyDisplay(to, [r, c](int64_t, int64_t) {
            withReceiver([&](GameRenderCallback& cb) { cb.newCandyCreateFinish(makePos(r, c)); });
        });
    });
}

void CandyInterface::moveCandy(int64_t row, int64_t column, int64_t targetrow, int64_t targetcolumn) {
    if (CandyPtr candy = getCandy(row, column))
        candy->movePosition(pointOf(targetrow, targetcolumn), nullptr);
}

void CandyInterface::startCandyRay(const BeanBombInfoPtr& startPos,
                                   const std::vector<BeanBombInfoPtr>* endPosList) {
    if (!startPos || !endPosList) return;
    auto cells = std::make_shared<PosList>();
    auto bombs = std::make_shared<BombList>();
    // Keyed by place in the list, so that the map keeps the list's order.
    auto add = [&](const BeanBombInfoPtr& bomb) {
        char key[24];
        // Zero padding makes text order match number order: 000002 sorts before 000010, while 2
        // would sort after 10.
        std::snprintf(key, sizeof key, "%06zu", bombs->size());
        (*bombs)[key] = bomb;
    };
    for (const auto& bomb : *endPosList) {
        if (!bomb) continue;
        if (bomb->pos) cells->push_back(bomb->pos);
        add(bomb);
    }
    // Added last, so the start record takes the highest key.
    add(startPos);
    showCandyBomb(bombs);
    if (g_game_interface && startPos->pos) g_game_interface->startRay(startPos->pos, cells);
}

void CandyInterface::startCandyAniByName(const std::string& name, bool loop, double delayInterval,
                                         int64_t row, int64_t column) {
    debug_log("startCandyAniByName name:%s", name);
    if (CandyPtr candy = getCandy(row, column)) candy->startAniByName(name, loop, delayInterval);
}

void CandyInterface::endCandyAni(int64_t row, int64_t column) {
    if (CandyPtr candy = getCandy(row, column)) candy->endAni();
}

void CandyInterface::hideCandy(int64_t row, int64_t column) {
    if (CandyPtr candy = getCandy(row, column)) candy->hide();
}

void CandyInterface::testCandyRay() {
    auto record = [](int64_t row, int64_t column) {
        auto bomb = std::make_shared<BeanBombInfo>(makePos(row, column), gc::BombType::NORMAL);
        bomb->bombEndType = gc::BombEndType::SHOW;
        return bomb;
    };
    // A local list is enough, because startCandyRay copies the record pointers before it returns.
    const std::vector<BeanBombInfoPtr> ends = {record(1, 5), record(1, 8), record(2, 1), record(7, 1),
                                               record(7, 7)};
    startCandyRay(record(6, 6), &ends);
}

}  // namespace zarvoroot
