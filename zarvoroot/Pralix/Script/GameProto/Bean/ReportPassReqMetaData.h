#pragma once
// Meta of one report row: transaction id, score, swapped cells, goods and extension.
#include "zarvoroot/Pralix/Script/GameProto/Bean/ProtoMeta.h"

namespace zarvoroot {

class ReportPassReqMetaData : public ProtoMeta {
  public:
    ReportPassReqMetaData();
};

}  // namespace zarvoroot
