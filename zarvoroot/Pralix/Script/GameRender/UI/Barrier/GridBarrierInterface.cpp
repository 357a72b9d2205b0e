/*
 * Holds the obstacle stacks in a map from row to column and keeps it in step with explosions and
 * turntable turns. showBarrierBomb starts an explosion on a stack and leaves a completion with it;
 * when that runs, it reports to the receiver and then calls handleBarrBombFinish, which reduces or
 * removes the obstacles and drops an emptied stack through delGridBarr. turntableAni moves stacks
 * to their new keys at once, while their pictures get there over later updates.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Barrier/GridBarrierInterface.h"

#include <array>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace gc = GameConstants;

GridBarrierPtr GridBarrierInterface::getGridBarr(int64_t row, int64_t column) const {
    if (!gridBarrList) return nullptr;
    auto r = gridBarrList->find(row);
    if (r == gridBarrList->end()) return nullptr;
    auto c = r->second.find(column);
    return c == r->second.end() ? nullptr : c->second;
}

std::vector<int64_t> GridBarrierInterface::stackAt(int64_t row, int64_t column) const {
    std::vector<int64_t> out;
    if (auto stack = getGridBarr(row, column))
        for (const auto& barrier : stack->barrierList) out.push_back(barrier->type);
    return out;
}

void GridBarrierInterface::update(double def) {
    if (!gridBarrList) return;
    // A completion may remove stacks.
    std::vector<GridBarrierPtr> stacks;
    // The pointers are copied first because delGridBarr erases map entries, which would invalidate
    // the iterators of this walk; the copies also keep a stack alive until its own update returns.
    for (const auto& [row, columns] : *gridBarrList)
        for (const auto& [column, stack] : columns)
            if (stack) stacks.push_back(stack);
    for (const auto& stack : stacks) stack->update(def);
}

bool GridBarrierInterface::busy() const {
    if (!gridBarrList) return false;
    for (const auto& [row, columns] : *gridBarrList)
        for (const auto& [column, stack] : columns) {
            if (stack->stage == GridBarrier::MOVEING) return true;
            // A held completion stands for an explosion still running. Since only the first
            // obstacle of a kind gets one, it speaks for the whole group.
            for (const auto& barrier : stack->barrierList)
                if (barrier->callback) return true;
        }
    return false;
}

void GridBarrierInterface::clear() {
    if (!gridBarrList) return;
    for (auto& [row, columns] : *gridBarrList)
        for (auto& [column, stack] : columns)
            if (stack) stack->delAllBarr();
    // The map is left present but empty, so a later turntableAni goes on past its check for an
    // absent map.
    gridBarrList.emplace();
}

void GridBarrierInterface::initBarrierList(const BeanGridPtr<BeanGridBarrierInfo>& list) {
    if (!gridBarrList) gridBarrList.emplace();
    if (!list) return;
    // Stacks are stored under the row and column of the record itself, not under the keys of the
    // incoming grid.
    for (const auto& [row, columns] : *list)
        for (const auto& [column, record] : columns) {
            if (!record) continue;
            // A stack it replaces leaves the screen.
            if (auto old = getGridBarr(record->row, record->column)) old->delAllBarr();
            (*gridBarrList)[record->row][record->column] =
                std::make_shared<GridBarrier>(record->row, record->column, record->barrList);
        }
}

void GridBarrierInterface::showBarrierBomb(const BeanBarrierListPtr& barrInfoList) {
    if (!barrInfoList) {
        debug_log("GridBarrierInterface:showBarrierBomb list == nil");
        return;
    }
    debug_log("GridBarrierInterface:showBarrierBomb list != nil");
    for (const auto& record : *barrInfoList) {
        if (!record) continue;
        auto stack = getGridBarr(record->row, record->column);
        if (!stack) {
            debug_log("GridBarrierInterface:showBarrierBomb no obstacle at row = %d; column = %d",
                      record->row, record->column);
            // Explosions of earlier records have already started and go on; later records are not
            // looked at.
            return;
        }
        const int64_t row = record->row, column = record->column, type = record->type;
        // The cell and type are captured by value because the completion runs later, and the stack
        // is looked up afresh by then. The captured this means the facade has to outlive every
        // pending completion.
        stack->showBarrierBombByType(type, [this, row, column, type, barrInfoList] {
            // Without a receiver the report is dropped, but the stack is still changed below.
            withReceiver(
                [&](GameRenderCallback& cb) { cb.barrierBombDidFinish(row, column, type, barrInfoList); });
            handleBarrBombFinish(row, column, type);
        });
    }
}

void GridBarrierInterface::handleBarrBombFinish(int64_t row, int64_t column, int64_t type) {
    auto stack = getGridBarr(row, column);
    if (!stack) return;
    if (type == gc::BarrierType::ICE_2) {
        // However many double ices the cell held, one single ice comes back.
        stack->keepOneByType(type);
        // This has to follow the reduction to one: two double ices become one double, then one
        // single. Changing the type first would leave two single ices.
        stack->changeBarrType(gc::BarrierType::ICE_2, gc::BarrierType::ICE_1);
    } else
        stack->delBarrByType(type);
    // An emptied stack is taken out of the map, so a later lookup of the cell gives nullptr.
    if (stack->getBarrCount() == 0) delGridBarr(row, column);
}

void GridBarrierInterface::delGridBarr(int64_t row, int64_t column) {
    auto stack = getGridBarr(row, column);
    if (!stack) return;
    stack->delAllBarr();
    (*gridBarrList)[row].erase(column);
}

void GridBarrierInterface::turntableAni(const BoardPosPtr& pos, std::optional<int64_t> type) {
    if (!gridBarrList) {
        gridBarrList.emplace();
        return;
    }
    if (!pos) return;
    const int64_t r = pos->row, c = pos->column;
    // The cells run clockwise from the top left, as rows grow downwards. For pos (3, 4) they are
    // (3, 4), (3, 5), (4, 5), (4, 4).
    const std::array<std::pair<int64_t, int64_t>, 4> cells = {
        {{r, c}, {r, c + 1}, {r + 1, c + 1}, {r + 1, c}}};
    std::array<GridBarrierPtr, 4> stacks;
    // All four stacks are taken out before any is put back; otherwise storing one would overwrite
    // a neighbour that has not moved yet. An empty cell passes its emptiness on in the same way.
    for (size_t i = 0; i < cells.size(); ++i) {
        stacks[i] = getGridBarr(cells[i].first, cells[i].second);
        (*gridBarrList)[cells[i].first].erase(cells[i].second);
    }
    // An absent type compares unequal and so turns the block counterclockwise.
    const bool clockwise = type == gc::turntabletype::CLOCKWISE;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!stacks[i]) continue;
        // Adding 3 modulo 4 is one step back. From (3, 4) in the example above, clockwise leads to
        // (3, 5) and counterclockwise to (4, 4).
        const auto [toRow, toColumn] = cells[clockwise ? (i + 1) % 4 : (i + 3) % 4];
        const engine::Vec3 target =
            g_board_interface ? g_board_interface->getBasePoint(toRow, toColumn) : engine::Vec3(0.0f);
        stacks[i]->movePosition(target);
        // Row, column and map key change at once, so during the glide a lookup finds the stack at
        // its destination.
        stacks[i]->setrowcolumn(toRow, toColumn);
        (*gridBarrList)[toRow][toColumn] = stacks[i];
    }
}

}  // namespace zarvoroot
