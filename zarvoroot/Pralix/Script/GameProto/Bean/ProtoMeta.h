#pragma once
// The meta description of one protocol message, as the host reads it: the list of field names in wire
// order, each field's type name, and for a field of nested objects the meta of those objects.
#include <string_view>

#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

class ProtoMeta {
  public:
    const Json& toJson() const { return meta_; }

  protected:
    ProtoMeta();
    void field(std::string_view name, std::string_view type);
    void field(std::string_view name, std::string_view type, const ProtoMeta& inner);

  private:
    Json meta_;
};

}  // namespace zarvoroot
