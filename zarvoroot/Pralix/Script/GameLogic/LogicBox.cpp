/*
 * Holds the closed treasure boxes and takes each from placement through opening to its collect
 * flight. init must come before initBoxes, which does nothing without a goal and shows nothing
 * without a controller. After a blast, getBoxPosListByBarrList names the boxes to open, and
 * showBoxScaleAni removes them and counts their flights. showColAni then starts a flight, directly
 * for boxes that were never shown.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicBox.h"

#include <algorithm>
#include <memory>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameLogic/ToApp.h"

namespace zarvoroot {

namespace {

constexpr int64_t kBoxFlightType = 1;

}  // namespace

// Boxes of an earlier level stay in the list here; clear is what empties it.
void LogicBox::init(std::optional<int64_t> boxNum, LogicBoxController* controller) {
    boxNum_ = boxNum;
    controller_ = controller;
}

void LogicBox::clear() {
    boxNum_.reset();
    boxList_.clear();
    controller_ = nullptr;
    boxesShown_ = false;
}

void LogicBox::initBoxes(const std::vector<LevelBox>* entries) {
    if (!entries || entries->empty() || !isNeedBox()) return;
    for (const LevelBox& entry : *entries) {
        if (!entry.pos || !entry.pos->row || !entry.pos->column || !entry.row || !entry.column) return;
        boxList_.push_back(std::make_shared<BeanBox>(makePos(*entry.pos->row, *entry.pos->column), *entry.row,
                                                     *entry.column));
    }
    // The screen gets its own copy of the list, so boxes erased here later do not vanish from it.
    showBoxes(std::make_shared<BeanBoxList>(boxList_));
}

void LogicBox::showBoxes(const BeanBoxListPtr& list) {
    if (!list || list->empty() || !controller_) return;
    controller_->gameViewShowBoxes(list);
    boxesShown_ = true;
}

// The barrier store is read as it stands, so the blasted layers must already be gone from it. Two
// layers blasted inside one box give one entry.
PosListPtr LogicBox::getBoxPosListByBarrList(const BeanBarrierList* layers) const {
    if (!layers || layers->empty()) return nullptr;
    auto opened = std::make_shared<PosList>();
    for (const BeanBarrierInfoPtr& layer : *layers) {
        if (!layer) continue;
        BeanBoxPtr box = getBoxByBarrBombPos(makePos(layer->row, layer->column));
        if (!box || !barriers_.isAreaFree(box->getAreaPosList())) continue;
        if (!isPosExistInList(box->pos, opened.get())) opened->push_back(box->pos);
    }
    return opened->empty() ? nullptr : opened;
}

BeanBoxPtr LogicBox::getBoxByBarrBombPos(const BoardPosPtr& pos) const {
    if (!pos) return nullptr;
    for (const BeanBoxPtr& box : boxList_)
        if (box->isInArea(pos)) return box;
    return nullptr;
}

bool LogicBox::isPosExistInList(const BoardPosPtr& pos, const PosList* list) {
    if (!pos || !list) return false;
    return std::any_of(list->begin(), list->end(), [&](const BoardPosPtr& p) { return sameCell(p, pos); });
}

void LogicBox::showBoxScaleAni(const PosList* list) {
    if (!list || list->empty() || !controller_) return;
    // The loop runs over the caller's positions, not over boxList_, so removing a box on the way
    // does not disturb it.
    for (const BoardPosPtr& pos : *list) {
        if (!pos) continue;
        controller_->gameViewShowBoxAni(pos, GameConstants::BoxAniType::Scale);
        // Once removed, the box cannot be found again by a later blast and open twice.
        clearBoxByPos(pos);
        toApp_.playTreasureBox();
        // The box's flight is on its way from the opening on: a check of the board while the box still
        // opens must not judge the goal without it.
        flights_.addBoxCollectOp(kBoxFlightType, 1);
        // A box the screen was never shown plays no opening there, and none reports its end: the opening
        // ends at once.
        if (!boxesShown_) showColAni(pos);
    }
}

void LogicBox::clearBoxByPos(const BoardPosPtr& pos) {
    if (!pos) return;
    std::erase_if(boxList_, [&](const BeanBoxPtr& box) { return sameCell(box->pos, pos); });
}

// The flight counter is not touched here, because showBoxScaleAni has already raised it for this
// box.
void LogicBox::showColAni(const BoardPosPtr& pos) {
    if (!isNeedBox() || !pos || !controller_) return;
    controller_->gameViewShowCollectBox(pos);
}

}  // namespace zarvoroot
