/*
 * Collects a message description in one JSON object, where each field call appends the name to the
 * sorted list and stores its type under that name.
 */
#include "zarvoroot/Pralix/Script/GameProto/Bean/ProtoMeta.h"

#include <string>

#include "zarvoroot/Pralix/Script/GameProto/ProtoMetaConstants.h"

namespace zarvoroot {

namespace pmc = ProtoMetaConstants;

ProtoMeta::ProtoMeta() : meta_(json::object()) {
    meta_[pmc::SORTED_KEYS] = Json::array();
}

void ProtoMeta::field(std::string_view name, std::string_view type) {
    meta_[pmc::SORTED_KEYS].push_back(std::string(name));
    meta_[name] = std::string(type);
}

// The copy lets callers pass a temporary as inner.
void ProtoMeta::field(std::string_view name, std::string_view type, const ProtoMeta& inner) {
    field(name, type);
    meta_[std::string(pmc::INNER_DATA_KEY_PRE) + std::string(name)] = inner.toJson();
}

}  // namespace zarvoroot
