#pragma once
// The obstacle stack of one cell: its layers in the order added. The layer list is shared by every
// holder of the stack; a stack without a list behaves as an empty one.
#include <cstdint>
#include <memory>

#include "zarvoroot/Pralix/Script/Bean/BeanBarrierInfo.h"

namespace zarvoroot {

struct BeanGridBarrierInfo {
    int64_t row = 0;
    int64_t column = 0;
    BeanBarrierListPtr barrList;

    BeanGridBarrierInfo() = default;
    BeanGridBarrierInfo(int64_t row, int64_t column, BeanBarrierListPtr list = nullptr)
        : row(row), column(column), barrList(std::move(list)) {}

    // Appends a layer of that type at this cell, making the list when needed.
    void addBarrier(int64_t type);
    // Removes every layer of that type; the others keep their order.
    void delBarrByType(int64_t type);
    void delAllBarr();
    int64_t getBarrCount() const;
    // The first layer of that type, or nothing.
    BeanBarrierInfoPtr hasBarr(int64_t type) const;
    // Whether a layer of that type is there, without handing it out.
    bool hasLayer(int64_t type) const {
        if (barrList)
            for (const auto& layer : *barrList)
                if (layer && layer->type == type) return true;
        return false;
    }
    void setBarrierList(BeanBarrierListPtr list) { barrList = std::move(list); }
    // The stored layer that a blast on this cell hits: the first stone, else rope, else double ice,
    // else single ice; nothing otherwise.
    BeanBarrierInfoPtr getBombBarr() const;
};

using BeanGridBarrierInfoPtr = std::shared_ptr<BeanGridBarrierInfo>;

}  // namespace zarvoroot
