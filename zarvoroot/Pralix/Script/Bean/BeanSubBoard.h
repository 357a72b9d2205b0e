#pragma once
// One board cell: its grid type and place.
#include <cstdint>
#include <memory>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

struct BeanSubBoard {
    int64_t type = GameConstants::gridtype::NONE;
    int64_t row = 0;
    int64_t column = 0;

    BeanSubBoard() = default;
    BeanSubBoard(int64_t type, int64_t row, int64_t column) : type(type), row(row), column(column) {}

    void setType(int64_t newType) { type = newType; }
    // True when the cell can hold a candy.
    bool isValid() const {
        return type == GameConstants::gridtype::SOLID_LIGHT || type == GameConstants::gridtype::SOLID_DARK;
    }
};

using BeanSubBoardPtr = std::shared_ptr<BeanSubBoard>;

}  // namespace zarvoroot
