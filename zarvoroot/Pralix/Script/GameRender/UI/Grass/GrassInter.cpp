/*
 * Lays pooled grass patches on board cells and takes them back on clear. A patch is either in the
 * cache or in grassList, and showGrass moves it from one to the other. The end of a growing patch
 * travels from update through the patch's callback to the render receiver, and busy stays true
 * while such a callback is waiting.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Grass/GrassInter.h"

#include "zarvoroot/Pralix/Script/GameGlobals.h"

namespace zarvoroot {

namespace {

constexpr int kPoolSize = 81;

}  // namespace

void GrassInter::initialize() {
    for (int i = 0; i < kPoolSize; ++i) storeGrassCache(std::make_shared<Grass>());
}

void GrassInter::storeGrassCache(const GrassPtr& grass) {
    if (grass) cache.push_back(grass);
}

GrassPtr GrassInter::getGrassCache() {
    if (cache.empty()) return std::make_shared<Grass>();
    GrassPtr grass = std::move(cache.back());
    cache.pop_back();
    return grass;
}

GrassPtr GrassInter::grassAt(int64_t row, int64_t column) const {
    auto r = grassList.find(row);
    if (r == grassList.end()) return nullptr;
    auto c = r->second.find(column);
    return c == r->second.end() ? nullptr : c->second;
}

bool GrassInter::isExist(std::optional<int64_t> row, std::optional<int64_t> col) const {
    return row && col && grassAt(*row, *col) != nullptr;
}

void GrassInter::showGrass(const PosListPtr& posList, std::optional<int64_t> aniType) {
    if (!posList) return;
    for (const auto& pos : *posList) {
        // A cell listed twice gets one patch, because the first pass has already entered it in
        // grassList.
        if (!pos || isExist(pos->row, pos->column)) continue;
        GrassPtr grass = getGrassCache();
        grass->pos = pos;
        grass->setPosition(g_board_interface ? g_board_interface->getBasePoint(pos->row, pos->column)
                                             : engine::Vec3(0.0f));
        grassList[pos->row][pos->column] = grass;
        grass->show(aniType, [](const BoardPosPtr& at) {
            withReceiver([&](GameRenderCallback& cb) { cb.grassShowDidFinish(at); });
        });
    }
}

void GrassInter::update(double def) {
    // An animation's end calls the receiver from inside this update, and that may lay or clear
    // grass. The copied list keeps the loop valid and its shared pointers keep the patches alive.
    std::vector<GrassPtr> patches;
    for (const auto& [row, columns] : grassList)
        for (const auto& [column, grass] : columns) patches.push_back(grass);
    for (const auto& grass : patches) grass->update(def);
}

bool GrassInter::busy() const {
    for (const auto& [row, columns] : grassList)
        for (const auto& [column, grass] : columns)
            if (grass->callback) return true;
    return false;
}

void GrassInter::clear() {
    for (auto& [row, columns] : grassList)
        for (auto& [column, grass] : columns) {
            grass->clear();
            // Without this reset the old callback would keep a reused patch busy and could report
            // for its new cell. isAni returns to true so that a patch reused at rest is advanced
            // again.
            grass->callback = nullptr;
            grass->pos = nullptr;
            grass->isAni = true;
            storeGrassCache(grass);
        }
    grassList.clear();
}

}  // namespace zarvoroot
