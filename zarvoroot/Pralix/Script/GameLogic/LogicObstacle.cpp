/*
 * Turns a batch of bombs into obstacle damage and measures the score of a move. showBarrBomb first
 * collects the hit layers, then records and shows them, and last takes them off the board;
 * barrierBombDidFinish picks up each layer once its break has played. A double ice spans both
 * steps: clearBombBarr marks it and barrierBombDidFinish brings the ice back. The score side
 * compares the running total with a baseline held in the controller.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicObstacle.h"

#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;

// The banner of a move score, or nothing at 600 or less.
std::optional<int64_t> bannerFor(int64_t score) {
    // Each bound belongs to the lower banner: 600 gives none, 601 and 1000 give GOOD, 1001 gives
    // EXCELLENT.
    if (score <= 600) return std::nullopt;
    if (score <= 1000) return gc::BannerType::GOOD;
    if (score <= 2000) return gc::BannerType::EXCELLENT;
    if (score <= 3000) return gc::BannerType::AMAZING;
    return gc::BannerType::UNBELIEVABLE;
}

}  // namespace

BeanBarrierListPtr LogicObstacle::showBarrBomb(const BombListPtr& candyBombList) {
    auto damaged = std::make_shared<BeanBarrierList>();
    if (!candyBombList) return damaged;
    // Nothing is removed while collecting, so two bombs that reach one cell see the same top layer
    // and the list takes it once. Removing inside this loop would let the second bomb hit the
    // layer beneath.
    for (const auto& [key, bomb] : *candyBombList) {
        if (!bomb || !bomb->pos) continue;
        const int64_t r = bomb->pos->row;
        const int64_t c = bomb->pos->column;
        if (auto own = c_.logicBarr.getBarr(r, c)) addBombBarrToList(damaged, own->getBombBarr());
        const int64_t neighbours[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
        for (const auto& n : neighbours) {
            auto stack = c_.logicBarr.getBarr(n[0], n[1]);
            if (!stack) continue;
            // A stone counts here only as the top layer; one covered by another layer is not
            // reached from the side.
            auto top = stack->getBombBarr();
            if (top && top->type == gc::BarrierType::STONE) addBombBarrToList(damaged, top);
        }
    }
    if (damaged->empty()) return damaged;
    for (const auto& layer : *damaged) {
        if (!c_.winCondition.isCollectObstacleTypeFinish(layer->type)) {
            c_.gameViewShowCollectObstacle(makePos(layer->row, layer->column), layer->type);
            c_.logicCollectOp.addObstacleCollectOp(layer->type, 1);
        }
        // Recorded for every damaged layer, collected or not, and before the view call below, so a
        // completion finds its entry. The ledger keeps one entry per cell.
        c_.logicOp.addOpByObj(makePos(layer->row, layer->column), gc::LogicOpType::BARRIER_BOMB_LIST);
    }
    c_.gameViewBarrierBombOp(damaged);
    clearBombBarrList(damaged);
    return damaged;
}

void LogicObstacle::addBombBarrToList(const BeanBarrierListPtr& list, const BeanBarrierInfoPtr& layer) {
    // Dropping null layers here is what lets showBarrBomb read its entries without a check.
    if (!list || !layer) return;
    for (const auto& held : *list)
        if (held && held->row == layer->row && held->column == layer->column && held->type == layer->type)
            return;
    list->push_back(layer);
}

void LogicObstacle::clearBombBarrList(const BeanBarrierListPtr& list) {
    if (!list) return;
    for (const auto& layer : *list)
        if (layer) clearBombBarr(layer->row, layer->column, layer->type);
}

void LogicObstacle::clearBombBarr(int64_t row, int64_t column, int64_t type) {
    auto stack = c_.logicBarr.getBarr(row, column);
    if (!stack) return;
    // The mark has to come before the deletion, since hasLayer would no longer find the ice
    // afterwards.
    if (type == gc::BarrierType::ICE_2 && stack->hasLayer(type)) c_.logicBarr.markIceReturning(row, column);
    stack->delBarrByType(type);
    if (type == gc::BarrierType::STONE) c_.logicCandy.clearCandy(row, column);
    if (stack->getBarrCount() == 0) c_.logicBarr.clear(row, column);
}

void LogicObstacle::barrierBombDidFinish(int64_t row, int64_t column, int64_t type,
                                         const BeanBarrierListPtr& list) {
    // A double ice loses its whole layer when hit and gets a single ice back once its break is shown;
    // until then no box over it opens.
    if (type == gc::BarrierType::ICE_2) c_.logicBarr.returnIce(row, column);
    if (!c_.logicBox.isNeedBox()) return;
    auto opened = c_.logicBox.getBoxPosListByBarrList(list.get());
    c_.logicBox.showBoxScaleAni(opened.get());
}

void LogicObstacle::showBanner() {
    const int64_t score = c_.winCondition.getUserScore();
    // With a score of 5200, a baseline of 2400 and a signalSpecNumber of 1, the move counts 5200 -
    // 2400 - 1000 = 1800, which shows EXCELLENT.
    const int64_t moveScore = score - c_.beforeSwapScore - 1000 * c_.signalSpecNumber;
    c_.beforeSwapScore = score;
    if (auto banner = bannerFor(moveScore)) c_.gameViewShowBannerOp(*banner);
    c_.toApp.playScoreVoice(static_cast<double>(moveScore));
}

void LogicObstacle::addScore(const BoardPosPtr& pos, int64_t score) {
    if (score <= 0) return;
    c_.gameViewShowScore(pos, score);
    c_.winCondition.addUserScore(score);
}

}  // namespace zarvoroot
