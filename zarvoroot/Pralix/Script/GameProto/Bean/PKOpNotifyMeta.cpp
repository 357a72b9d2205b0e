/*
 * Describes the PK push through field calls whose order becomes the field order, nesting the
 * player description inside it.
 */
#include "zarvoroot/Pralix/Script/GameProto/Bean/PKOpNotifyMeta.h"

#include "zarvoroot/Pralix/Script/GameProto/Bean/VodrePkPlayerInfo.h"
#include "zarvoroot/Pralix/Script/GameProto/ProtoMetaConstants.h"

namespace zarvoroot {

namespace key = ProtoMetaConstants::AgreementKey;
namespace type = ProtoMetaConstants::DataType;

PKOpNotifyMeta::PKOpNotifyMeta() {
    field(key::SEQ_ID, type::TYPE_UINT32);
    field(key::GAME_ID, type::TYPE_UINT64);
    field(key::LAST_TIME, type::TYPE_UINT32);
    // The temporary serves only as a description; field copies its meta before it is destroyed.
    field(key::PLAYER_INFO, type::TYPE_LIST_DATA, VodrePkPlayerInfo());
}

}  // namespace zarvoroot
