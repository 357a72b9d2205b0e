#pragma once
// Meta of the PK push: the room players' states and the game's remaining time.
#include "zarvoroot/Pralix/Script/GameProto/Bean/ProtoMeta.h"

namespace zarvoroot {

class PKOpNotifyMeta : public ProtoMeta {
  public:
    PKOpNotifyMeta();
};

}  // namespace zarvoroot
