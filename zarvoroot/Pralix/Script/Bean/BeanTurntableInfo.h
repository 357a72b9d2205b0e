#pragma once
// A 2 by 2 turntable: its top-left cell (the others lie right, below right and below) and its kind.
#include <cstdint>
#include <memory>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

struct BeanTurntableInfo {
    BoardPosPtr pos;
    int64_t type = 0;

    BeanTurntableInfo() = default;
    BeanTurntableInfo(BoardPosPtr pos, int64_t type) : pos(std::move(pos)), type(type) {}
};

using BeanTurntableInfoPtr = std::shared_ptr<BeanTurntableInfo>;
using BeanTurntableList = std::vector<BeanTurntableInfoPtr>;
using BeanTurntableListPtr = std::shared_ptr<BeanTurntableList>;

}  // namespace zarvoroot
