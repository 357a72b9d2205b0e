#pragma once
// A cell covered with grass.
#include <cstdint>
#include <memory>

namespace zarvoroot {

struct BeanGrass {
    int64_t row = 0;
    int64_t column = 0;

    BeanGrass() = default;
    BeanGrass(int64_t row, int64_t column) : row(row), column(column) {}
};

using BeanGrassPtr = std::shared_ptr<BeanGrass>;

}  // namespace zarvoroot
