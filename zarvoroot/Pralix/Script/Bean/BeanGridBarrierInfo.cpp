/*
 * Edits and searches the obstacle layers of one cell. A missing list is created only when a layer
 * is added; the other operations treat it as empty and leave it missing.
 */
#include "zarvoroot/Pralix/Script/Bean/BeanGridBarrierInfo.h"

#include <algorithm>

namespace zarvoroot {

void BeanGridBarrierInfo::addBarrier(int64_t type) {
    if (!barrList) barrList = std::make_shared<BeanBarrierList>();
    barrList->push_back(std::make_shared<BeanBarrierInfo>(row, column, type));
}

void BeanGridBarrierInfo::delBarrByType(int64_t type) {
    if (!barrList) return;
    std::erase_if(*barrList,
                  [type](const BeanBarrierInfoPtr& layer) { return layer && layer->type == type; });
}

// Empties the list in place instead of dropping it, so other holders of the same list see it empty
// too.
void BeanGridBarrierInfo::delAllBarr() {
    if (barrList) barrList->clear();
}

int64_t BeanGridBarrierInfo::getBarrCount() const {
    return barrList ? static_cast<int64_t>(barrList->size()) : 0;
}

BeanBarrierInfoPtr BeanGridBarrierInfo::hasBarr(int64_t type) const {
    if (!barrList) return nullptr;
    for (const auto& layer : *barrList)
        if (layer && layer->type == type) return layer;
    return nullptr;
}

BeanBarrierInfoPtr BeanGridBarrierInfo::getBombBarr() const {
    namespace bt = GameConstants::BarrierType;
    // This order decides, not the order of the layers: rope added before stone still gives the
    // stone.
    for (int64_t type : {bt::STONE, bt::ROPE, bt::ICE_2, bt::ICE_1})
        if (auto layer = hasBarr(type)) return layer;
    return nullptr;
}

}  // namespace zarvoroot
