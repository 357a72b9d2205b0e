#include "zarvoroot/Pralix/Script/GameRender/UI/Box/BoxInter.h"

#include "zarvoroot/Pralix/Script/GameGlobals.h"

namespace zarvoroot {

void BoxInter::update(double) {
    reports_.update();
}

void BoxInter::clear() {
    reports_.clear();
    boxes_.clear();
}

void BoxInter::showBoxes(const BeanBoxListPtr& list) {
    if (!list) return;
    for (const auto& box : *list)
        if (box && box->pos) boxes_[{box->pos->row, box->pos->column}] = {box->row, box->column};
}

void BoxInter::showBoxAni(const BoardPosPtr& boxPos, std::optional<int64_t> aniType) {
    if (!boxPos || aniType != GameConstants::BoxAniType::Scale ||
        !boxes_.count({boxPos->row, boxPos->column}))
        return;
    reports_.add(
        [boxPos] { withReceiver([&](GameRenderCallback& cb) { cb.boxScaleAniDidFinish(boxPos); }); });
}

void BoxInter::hideBox(const BoardPosPtr& boxPos) {
    if (boxPos) boxes_.erase({boxPos->row, boxPos->column});
}

engine::Vec3 BoxInter::getCenterPoint(const BoardPosPtr& pos) const {
    if (!pos || !g_board_interface) return engine::Vec3(0.0f);
    auto it = boxes_.find({pos->row, pos->column});
    if (it == boxes_.end()) return engine::Vec3(0.0f);
    const auto [rows, columns] = it->second;
    engine::Vec3 first = g_board_interface->getBasePoint(pos->row, pos->column);
    engine::Vec3 last = g_board_interface->getBasePoint(pos->row + rows - 1, pos->column + columns - 1);
    return (first + last) * 0.5f;
}

}  // namespace zarvoroot
