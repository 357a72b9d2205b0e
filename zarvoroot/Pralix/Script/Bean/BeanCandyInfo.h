#pragma once
// The candy in one cell, with the explosion pending on it.
#include <cstdint>
#include <memory>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

struct BeanCandyInfo {
    // Colour 1 to 6, collect item 7 to 10, or 0 for a colour bomb or an empty mark.
    int64_t type = GameConstants::candytype::CANDY_TYPE_UNDEFINE;
    int64_t subtype = 0;
    int64_t row = 0;
    int64_t column = 0;
    BeanBombInfoPtr bombInfo;

    BeanCandyInfo() = default;
    BeanCandyInfo(int64_t type, int64_t subtype, int64_t row, int64_t column)
        : type(type), subtype(subtype), row(row), column(column) {}

    void setType(int64_t newType, int64_t newSubtype) {
        type = newType;
        subtype = newSubtype;
    }
    // True for a real candy (a colour bomb included); false for an empty mark.
    bool isValid() const {
        return type != GameConstants::candytype::CANDY_TYPE_UNDEFINE ||
               subtype == GameConstants::SpecCandyType::RAY;
    }
    // Moves the candy and its pending explosion together. The bomb's position object is changed in
    // place, and so is that of a whole bomb record held as its data; a bare partner cell stays.
    void setPos(int64_t newRow, int64_t newColumn);
};

using BeanCandyInfoPtr = std::shared_ptr<BeanCandyInfo>;

}  // namespace zarvoroot
