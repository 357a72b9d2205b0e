/*
 * Holds the boxes in an optional list and finds them by top-left cell. update drives the openings,
 * and the end of each is passed on to the game receiver. One box that is still scaling is enough
 * to make the whole object busy.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Box/BoxInter.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"

namespace zarvoroot {

// A null pos or an unset list finds nothing, which callers treat as no such box.
std::optional<size_t> BoxInter::find(const BoardPosPtr& pos) const {
    if (!pos || !boxList) return std::nullopt;
    for (size_t i = 0; i < boxList->size(); ++i)
        if (sameCell((*boxList)[i]->pos, pos)) return i;
    return std::nullopt;
}

void BoxInter::update(double def) {
    if (!boxList) return;
    // Looping over a copy keeps the boxes alive and the iteration valid when an ending box's
    // callback leads to hideBox, showBoxes or clear.
    const std::vector<BoxPtr> boxes = *boxList;
    for (const auto& box : boxes) box->update(def);
}

void BoxInter::clear() {
    if (!boxList) return;
    for (auto& box : *boxList) box->hide();
    boxList.reset();
}

bool BoxInter::busy() const {
    if (!boxList) return false;
    for (const auto& box : *boxList)
        if (box->status == UIGlobal::BoxStatus::Scale) return true;
    return false;
}

void BoxInter::showBoxes(const BeanBoxListPtr& list) {
    // An empty list returns before emplace, so boxes() stays null until a list with entries
    // arrives. Further calls append.
    if (!list || list->empty()) return;
    if (!boxList) boxList.emplace();
    for (const auto& record : *list)
        if (record) boxList->push_back(std::make_shared<Box>(record->pos, record->row, record->column));
}

void BoxInter::showBoxAni(const BoardPosPtr& boxPos, std::optional<int64_t> aniType) {
    if (!aniType) return;
    auto index = find(boxPos);
    if (!index || *aniType != GameConstants::BoxAniType::Scale) return;
    (*boxList)[*index]->showScaleAni([](const BoardPosPtr& pos) {
        withReceiver([&](GameRenderCallback& cb) { cb.boxScaleAniDidFinish(pos); });
    });
}

void BoxInter::hideBox(const BoardPosPtr& boxPos) {
    if (!boxPos || !boxList) return;
    // Boxes that share the top-left cell were opened together and leave together.
    std::erase_if(*boxList, [&](const BoxPtr& box) {
        if (!sameCell(box->pos, boxPos)) return false;
        box->hide();
        return true;
    });
}

engine::Vec3 BoxInter::getCenterPoint(const BoardPosPtr& pos) const {
    auto index = find(pos);
    return index ? (*boxList)[*index]->getPoint() : engine::Vec3(0.0f);
}

}  // namespace zarvoroot
