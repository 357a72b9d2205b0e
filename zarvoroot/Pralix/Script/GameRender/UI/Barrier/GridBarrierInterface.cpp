#include "zarvoroot/Pralix/Script/GameRender/UI/Barrier/GridBarrierInterface.h"

#include <algorithm>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace gc = GameConstants;

void GridBarrierInterface::update(double) {
    reports_.update();
}

void GridBarrierInterface::clear() {
    reports_.clear();
    stacks_.clear();
}

void GridBarrierInterface::initBarrierList(const BeanGridPtr<BeanGridBarrierInfo>& gridBarrList) {
    if (!gridBarrList) return;
    for (const auto& [row, columns] : *gridBarrList)
        for (const auto& [column, stack] : columns) {
            if (!stack || !stack->barrList) continue;
            std::vector<int64_t> layers;
            for (const auto& layer : *stack->barrList)
                if (layer) layers.push_back(layer->type);
            if (!layers.empty()) stacks_[{row, column}] = std::move(layers);
        }
}

void GridBarrierInterface::showBarrierBomb(const BeanBarrierListPtr& barrInfoList) {
    if (!barrInfoList) return;
    for (const auto& layer : *barrInfoList) {
        if (!layer) continue;
        if (!stacks_.count({layer->row, layer->column})) {
            debug_log("showBarrierBomb: no obstacle at row = %d; column = %d", layer->row, layer->column);
            break;
        }
        const int64_t r = layer->row, c = layer->column, t = layer->type;
        reports_.add([this, r, c, t, barrInfoList] {
            withReceiver([&](GameRenderCallback& cb) { cb.barrierBombDidFinish(r, c, t, barrInfoList); });
            handleBarrBombFinish(r, c, t);
        });
    }
}

void GridBarrierInterface::handleBarrBombFinish(int64_t row, int64_t column, int64_t type) {
    auto it = stacks_.find({row, column});
    if (it == stacks_.end()) return;
    auto& layers = it->second;
    auto layer = std::find(layers.begin(), layers.end(), type);
    if (layer == layers.end()) return;
    if (type == gc::BarrierType::ICE_2)
        *layer = gc::BarrierType::ICE_1;
    else
        layers.erase(layer);
    if (layers.empty()) stacks_.erase(it);
}

void GridBarrierInterface::turntableAni(const BoardPosPtr& pos, std::optional<int64_t> type) {
    if (!pos) return;
    const int64_t r = pos->row, c = pos->column;
    std::vector<Cell> ring = {{r, c}, {r, c + 1}, {r + 1, c + 1}, {r + 1, c}};
    if (type != gc::turntabletype::CLOCKWISE) std::reverse(ring.begin(), ring.end());
    std::vector<std::optional<std::vector<int64_t>>> moved;
    for (const Cell& cell : ring) {
        auto it = stacks_.find(cell);
        moved.push_back(it == stacks_.end() ? std::nullopt : std::optional(std::move(it->second)));
        if (it != stacks_.end()) stacks_.erase(it);
    }
    for (size_t i = 0; i < ring.size(); ++i)
        if (moved[i]) stacks_[ring[(i + 1) % ring.size()]] = std::move(*moved[i]);
}

std::vector<int64_t> GridBarrierInterface::stackAt(int64_t row, int64_t column) const {
    auto it = stacks_.find({row, column});
    return it == stacks_.end() ? std::vector<int64_t>{} : it->second;
}

}  // namespace zarvoroot
