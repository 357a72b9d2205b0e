#pragma once
// One report row for the server: the reporting player's transaction id, total score, the swapped cells,
// the collected goods and an extension map of texts.
#include <array>
#include <cstdint>

#include "zarvoroot/Pralix/Script/GameProto/Bean/BeanOpInfoExtra.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

struct BeanOpInfo {
    // Row and column of the first swapped cell, then of the second; all 0 for a report that is no swap.
    using OpData = std::array<int64_t, 4>;

    int64_t transid = 0;
    double score = 0;
    OpData opdata{};
    Json goods;       // item key to count; an empty object when not given
    Json extra_info;  // texts; an empty object when not given

    // Null goods or extension become empty objects.
    BeanOpInfo(int64_t transId, double score, const OpData& opDataList, const Json& goodsList = nullptr,
               const Json& extraInfo = nullptr);
    BeanOpInfo(int64_t transId, double score, const OpData& opDataList, const Json& goodsList,
               const BeanOpInfoExtra& extraInfo);
};

}  // namespace zarvoroot
