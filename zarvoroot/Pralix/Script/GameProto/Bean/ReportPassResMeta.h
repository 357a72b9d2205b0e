#pragma once
// Meta of the server's answer to both reports.
#include "zarvoroot/Pralix/Script/GameProto/Bean/ProtoMeta.h"

namespace zarvoroot {

class ReportPassResMeta : public ProtoMeta {
  public:
    ReportPassResMeta();
};

}  // namespace zarvoroot
