#pragma once
// Meta of the report of a level game.
#include "zarvoroot/Pralix/Script/GameProto/Bean/ProtoMeta.h"

namespace zarvoroot {

class ReportPassReqMeta : public ProtoMeta {
  public:
    ReportPassReqMeta();
};

}  // namespace zarvoroot
