#pragma once
// Extension of a PK combo report: the combo kind and count as texts and the special candies involved.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

struct BeanOpInfoExtra {
    // One special candy of a boom or power-up.
    struct TypeInfo {
        int64_t type = 0;     // colour type
        int64_t subtype = 0;  // special type
    };

    std::string combotype;  // the ComboType code as decimal text
    std::string count;      // the combo count as decimal text, "nil" without a count
    std::optional<std::vector<TypeInfo>> typelist;

    BeanOpInfoExtra(int64_t comboType, std::optional<int64_t> count,
                    std::optional<std::vector<TypeInfo>> typeList = std::nullopt);
    // The extension map; without a list "typelist" is the empty text.
    Json toJson() const;
};

}  // namespace zarvoroot
