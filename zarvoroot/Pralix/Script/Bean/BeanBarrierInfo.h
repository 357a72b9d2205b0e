/*
 * Describes one obstacle layer that carries its own cell, and the shared list of such layers;
 * copying a list copies only pointers, so both lists then refer to the same layers.
 */
#pragma once
// One obstacle layer of a cell.
#include <cstdint>
#include <memory>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

struct BeanBarrierInfo {
    int64_t row = 0;
    int64_t column = 0;
    int64_t type = GameConstants::BarrierType::UNDEFINE;

    BeanBarrierInfo() = default;
    BeanBarrierInfo(int64_t row, int64_t column, int64_t type) : row(row), column(column), type(type) {}
};

using BeanBarrierInfoPtr = std::shared_ptr<BeanBarrierInfo>;
using BeanBarrierList = std::vector<BeanBarrierInfoPtr>;
using BeanBarrierListPtr = std::shared_ptr<BeanBarrierList>;

}  // namespace zarvoroot
