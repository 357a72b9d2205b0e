/*
 * Holds a combo's kind and count as decimal text, converted once at construction, and assembles
 * them with the candy list into a JSON map.
 */
#include "zarvoroot/Pralix/Script/GameProto/Bean/BeanOpInfoExtra.h"

#include <utility>

namespace zarvoroot {

// In the initializers, count means the parameter, not the member being set.
BeanOpInfoExtra::BeanOpInfoExtra(int64_t comboType, std::optional<int64_t> count,
                                 std::optional<std::vector<TypeInfo>> typeList)
    : combotype(std::to_string(comboType)),
      count(count ? std::to_string(*count) : std::string("nil")),
      typelist(std::move(typeList)) {}

Json BeanOpInfoExtra::toJson() const {
    Json j = json::object();
    j["combotype"] = combotype;
    j["count"] = count;
    // A list that is present but empty gives an empty array, not the empty text.
    if (typelist) {
        Json list = Json::array();
        for (const auto& t : *typelist) {
            Json entry = json::object();
            entry["type"] = t.type;
            entry["subtype"] = t.subtype;
            list.push_back(std::move(entry));
        }
        j["typelist"] = std::move(list);
    } else {
        j["typelist"] = "";
    }
    return j;
}

}  // namespace zarvoroot
