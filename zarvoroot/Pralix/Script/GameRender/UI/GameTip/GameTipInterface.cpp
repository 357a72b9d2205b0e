#include "zarvoroot/Pralix/Script/GameRender/UI/GameTip/GameTipInterface.h"

#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderInterface.h"

namespace zarvoroot {

namespace {

constexpr int64_t kArrowColumns = 9;

}  // namespace

void GameTipInterface::clear() {
    outputs_.clear();
    turntables_.clear();
}

void GameTipInterface::showOutputList(const PosListPtr& posList) {
    if (!posList) return;
    for (const auto& pos : *posList)
        if (pos && pos->column >= 1 && pos->column <= kArrowColumns) outputs_.insert({pos->row, pos->column});
}

void GameTipInterface::showTurntable(const BeanTurntableListPtr& list) {
    if (!list) return;
    for (const auto& t : *list) {
        if (!t || !t->pos) continue;
        const bool isNew = turntables_.try_emplace({t->pos->row, t->pos->column}, t->type).second;
        if (!isNew && g_game_interface) g_game_interface->turntableAni(t->pos, t->type);
    }
}

}  // namespace zarvoroot
