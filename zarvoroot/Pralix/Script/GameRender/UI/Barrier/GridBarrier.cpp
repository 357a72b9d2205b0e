/*
 * Keeps the obstacles stacked on one cell at a common screen point and moves, breaks or removes
 * them together. movePosition only sets up a glide; update then calls move each frame while stage
 * is MOVEING, so position, targetposition, movedir, speed and stage have to agree. Obstacles that
 * are removed are hidden before they leave barrierList, because the copy that update walks can
 * keep them alive a little longer.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Barrier/GridBarrier.h"

#include <algorithm>

#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

constexpr double kGlideSpeed = 422;

// A zero vector stays zero instead of turning into NaN through a division by zero, which covers a
// glide whose start and target are the same point.
engine::Vec3 unit(const engine::Vec3& v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : engine::Vec3(0.0f);
}

}  // namespace

GridBarrier::GridBarrier(int64_t row, int64_t column, const BeanBarrierListPtr& barrList)
    : row(row), column(column) {
    if (barrList) initBarrier(barrList);
}

void GridBarrier::initBarrier(const BeanBarrierListPtr& barrList) {
    position = g_board_interface ? g_board_interface->getBasePoint(row, column) : engine::Vec3(0.0f);
    if (!barrList) return;
    // Obstacles are appended in list order to whatever the stack already holds; null records are
    // skipped.
    for (const auto& record : *barrList) {
        if (!record) continue;
        auto barrier = std::make_shared<Barrier>(record->type, row, column);
        barrier->setPos(position);
        barrierList.push_back(std::move(barrier));
    }
}

void GridBarrier::setrowcolumn(int64_t r, int64_t c) {
    row = r;
    column = c;
    for (auto& barrier : barrierList) {
        barrier->row = r;
        barrier->column = c;
    }
}

void GridBarrier::setPosition(const engine::Vec3& p) {
    position = p;
    for (auto& barrier : barrierList) barrier->setPos(p);
}

void GridBarrier::movePosition(const engine::Vec3& p) {
    targetposition = p;
    // The direction is taken from the current position, so a call during a glide redirects the
    // stack from where it is now.
    movedir = unit(p - position);
    speed = gScale(kGlideSpeed);
    stage = MOVEING;
}

void GridBarrier::move(double dt) {
    position += movedir * static_cast<float>(speed * dt);
    // The dot product turns negative once a step has passed the target. Gliding from x = 0 to 100
    // in steps of 30 gives 30, 60, 90, 120; at 120 the way back points against movedir and the
    // stack snaps to 100. The equality test catches an exact landing and a glide of no length,
    // where the dot product is 0.
    if (glm::dot(unit(targetposition - position), movedir) < 0 || position == targetposition) {
        stage = IDLE;
        position = targetposition;
    }
    for (auto& barrier : barrierList) barrier->setPos(position);
}

void GridBarrier::update(double def) {
    // A completion may take obstacles off the stack.
    const std::vector<BarrierPtr> barriers = barrierList;
    for (const auto& barrier : barriers) barrier->update(def);
    if (stage == MOVEING) move(def);
}

void GridBarrier::changeBarrType(std::optional<int64_t> oldtype, std::optional<int64_t> type) {
    if (!oldtype || !type) return;
    for (auto& barrier : barrierList)
        if (barrier->type == *oldtype) barrier->changeType(*type);
}

// With no obstacle of the type in the stack, the callback is not handed on and nothing reports.
void GridBarrier::showBarrierBombByType(int64_t type, const std::function<void()>& callback) {
    // The obstacles of one kind break together; only the first of them reports.
    bool first = true;
    for (auto& barrier : barrierList)
        if (barrier->type == type) {
            barrier->showBomb(first ? callback : nullptr);
            first = false;
        }
}

void GridBarrier::delBarrByType(std::optional<int64_t> type) {
    if (!type) return;
    std::erase_if(barrierList, [&](const BarrierPtr& barrier) {
        if (barrier->type != *type) return false;
        barrier->hide();
        return true;
    });
}

void GridBarrier::keepOneByType(int64_t type) {
    bool kept = false;
    // The order of the remaining obstacles is kept: types 5, 7, 5 with type 5 leave 5, 7.
    std::erase_if(barrierList, [&](const BarrierPtr& barrier) {
        if (barrier->type != type) return false;
        if (!kept) {
            kept = true;
            return false;
        }
        barrier->hide();
        return true;
    });
}

void GridBarrier::delAllBarr() {
    for (auto& barrier : barrierList) barrier->hide();
    barrierList.clear();
}

}  // namespace zarvoroot
