#pragma once
// A special candy that a match creates, with the exploding cells that formed it.
#include <cstdint>
#include <memory>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

struct BeanSpecialCandyShowInfo {
    int64_t type = 0;
    int64_t subtype = 0;
    BoardPosPtr pos;
    PosListPtr posList;

    BeanSpecialCandyShowInfo() = default;
    BeanSpecialCandyShowInfo(int64_t type, int64_t subtype, BoardPosPtr pos, PosListPtr posList)
        : type(type), subtype(subtype), pos(std::move(pos)), posList(std::move(posList)) {}
};

using BeanSpecialCandyShowInfoPtr = std::shared_ptr<BeanSpecialCandyShowInfo>;

}  // namespace zarvoroot
