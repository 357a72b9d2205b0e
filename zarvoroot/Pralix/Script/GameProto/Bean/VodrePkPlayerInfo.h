#pragma once
// Meta of one player's state inside a PK push.
#include "zarvoroot/Pralix/Script/GameProto/Bean/ProtoMeta.h"

namespace zarvoroot {

class VodrePkPlayerInfo : public ProtoMeta {
  public:
    VodrePkPlayerInfo();
};

}  // namespace zarvoroot
