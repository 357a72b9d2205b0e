#pragma once
// The obstacles of one cell, all drawn at the cell's screen point; the stack glides to another cell
// when a turntable turns it.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBarrierInfo.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Barrier/Barrier.h"

namespace zarvoroot {

class GridBarrier {
  public:
    enum Stage { IDLE = 1, MOVEING = 2 };

    GridBarrier(int64_t row, int64_t column, const BeanBarrierListPtr& barrList);

    // One obstacle per record, at the cell's screen point.
    void initBarrier(const BeanBarrierListPtr& barrList);
    void setrowcolumn(int64_t row, int64_t column);
    void setPosition(const engine::Vec3& p);
    // Glides to p at 422 design pixels a second.
    void movePosition(const engine::Vec3& p);
    void move(double timespan);
    void update(double def);
    void changeBarrType(std::optional<int64_t> oldtype, std::optional<int64_t> type);
    void showBarrierBombByType(int64_t type, const std::function<void()>& callback);
    void delBarrByType(std::optional<int64_t> type);
    // The first obstacle of that type stays; the others are hidden and leave the set.
    void keepOneByType(int64_t type);
    void delAllBarr();
    size_t getBarrCount() const { return barrierList.size(); }

    int64_t row;
    int64_t column;
    std::vector<BarrierPtr> barrierList;
    engine::Vec3 position{0.0f};
    Stage stage = IDLE;
    engine::Vec3 targetposition{0.0f};
    engine::Vec3 movedir{0.0f};
    double speed = 0;
};

using GridBarrierPtr = std::shared_ptr<GridBarrier>;

}  // namespace zarvoroot
