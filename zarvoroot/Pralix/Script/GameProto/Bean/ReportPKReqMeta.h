#pragma once
// Meta of the report of a PK game: the level report's fields and the room id.
#include "zarvoroot/Pralix/Script/GameProto/Bean/ProtoMeta.h"

namespace zarvoroot {

class ReportPKReqMeta : public ProtoMeta {
  public:
    ReportPKReqMeta();
};

}  // namespace zarvoroot
