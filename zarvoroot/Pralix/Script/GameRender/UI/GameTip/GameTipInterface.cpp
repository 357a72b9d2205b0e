/*
 * Places the exit arrows and turntables at board points and drives their animations from the
 * shared update. Arrows are made once by initialize and then only moved, shown or hidden, while
 * turntables are built when a cell is first listed and live until clear. initialize must run
 * before showOutputList, which finds no arrow to show otherwise.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/GameTip/GameTipInterface.h"

#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameLogic/CellKey.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderInterface.h"

namespace zarvoroot {

namespace {

constexpr int64_t kArrowColumns = 9;

engine::Vec3 pointOf(const BoardPos& pos) {
    return g_board_interface ? g_board_interface->getBasePoint(pos.row, pos.column) : engine::Vec3(0.0f);
}

}  // namespace

void GameTipInterface::initialize() {
    outPutList.clear();
    turntable.clear();
    for (int64_t column = 1; column <= kArrowColumns; ++column)
        outPutList[column] = std::make_unique<GameTipOutPut>();
}

void GameTipInterface::update(double def) {
    for (auto& [column, arrow] : outPutList) arrow->update(def);
    for (auto& [key, table] : turntable) table->update(def);
}

void GameTipInterface::clear() {
    for (auto& [column, arrow] : outPutList) arrow->hide();
    for (auto& [key, table] : turntable) table->hide();
    turntable.clear();
}

void GameTipInterface::showOutputList(const PosListPtr& posList) {
    if (!posList) return;
    for (const auto& pos : *posList) {
        if (!pos) continue;
        // find rather than [] keeps a column outside 1 to 9 from adding an empty pointer that
        // update would then call.
        auto arrow = outPutList.find(pos->column);
        if (arrow != outPutList.end()) arrow->second->showTip(pointOf(*pos));
    }
}

void GameTipInterface::showTurntable(const BeanTurntableListPtr& list) {
    if (!list) return;
    for (const auto& entry : *list) {
        if (!entry || !entry->pos) continue;
        const std::string key = cellKey(entry->pos->row, entry->pos->column);
        auto built = turntable.find(key);
        if (built == turntable.end()) {
            // The first listing only lays the turntable down, resting on quarter 1; the second
            // listing plays quarter 1 and the third quarter 2.
            turntable[key] = std::make_shared<GameTipTurntable>(pointOf(*entry->pos), entry->type);
            continue;
        }
        built->second->showTurnAni();
        if (g_game_interface) g_game_interface->turntableAni(entry->pos, entry->type);
    }
}

}  // namespace zarvoroot
