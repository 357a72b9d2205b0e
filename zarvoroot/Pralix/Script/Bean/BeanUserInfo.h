#pragma once
// One player of a duel, from one entry of the level's player list. A key that is absent (or of the
// wrong kind) leaves its field absent.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

struct BeanUserInfo {
    std::optional<std::string> uid;
    std::optional<std::string> name;
    // Reference of the avatar picture that the screen has the host download.
    std::optional<std::string> avatar;
    std::optional<int64_t> gender;

    BeanUserInfo() = default;
    explicit BeanUserInfo(const Json& entry);
};

using BeanUserInfoPtr = std::shared_ptr<BeanUserInfo>;
using BeanUserInfoList = std::vector<BeanUserInfoPtr>;
using BeanUserInfoListPtr = std::shared_ptr<BeanUserInfoList>;

}  // namespace zarvoroot
