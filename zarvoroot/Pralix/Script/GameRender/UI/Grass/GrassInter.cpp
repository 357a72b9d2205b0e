#include "zarvoroot/Pralix/Script/GameRender/UI/Grass/GrassInter.h"

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

void GrassInter::update(double) {
    reports_.update();
}

void GrassInter::clear() {
    reports_.clear();
    grassList.clear();
}

void GrassInter::showGrass(const PosListPtr& posList, std::optional<int64_t> aniType) {
    if (!posList) return;
    for (const auto& pos : *posList) {
        if (!pos || !grassList.insert({pos->row, pos->column}).second) continue;
        if (aniType == GameConstants::GrassAniType::Show)
            reports_.add(
                [pos] { withReceiver([&](GameRenderCallback& cb) { cb.grassShowDidFinish(pos); }); });
    }
}

bool GrassInter::isExist(std::optional<int64_t> row, std::optional<int64_t> col) const {
    return row && col && grassList.count({*row, *col}) > 0;
}

}  // namespace zarvoroot
