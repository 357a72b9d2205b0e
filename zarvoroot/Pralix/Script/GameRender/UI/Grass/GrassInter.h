#pragma once
// The grass on the board: 81 patches pooled up front, laid on the listed cells that have none yet; a
// patch that grows in reports grassShowDidFinish once, one shown at rest never.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Grass/Grass.h"

namespace zarvoroot {

class GrassInter : public ScreenFacade {
  public:
    const char* name() const override { return "GrassInter"; }
    void initialize() override;
    void update(double def) override;
    // Every patch leaves the board for the pool; nothing is reported.
    void clear() override;
    bool busy() const override;

    void showGrass(const PosListPtr& posList, std::optional<int64_t> aniType);
    bool isExist(std::optional<int64_t> row, std::optional<int64_t> col) const;

    void storeGrassCache(const GrassPtr& grass);
    // The last pooled patch, or a new one when the pool is empty.
    GrassPtr getGrassCache();
    size_t cacheSize() const { return cache.size(); }
    // The patch of a cell, or nullptr.
    GrassPtr grassAt(int64_t row, int64_t column) const;

  private:
    std::vector<GrassPtr> cache;
    std::map<int64_t, std::map<int64_t, GrassPtr>> grassList;
};

}  // namespace zarvoroot
