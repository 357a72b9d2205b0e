/*
 * Describes one player's entry, nested by PKOpNotifyMeta in its list field: three numbers, then
 * goods as a map to numbers and the extension as a map to texts.
 */
#include "zarvoroot/Pralix/Script/GameProto/Bean/VodrePkPlayerInfo.h"

#include "zarvoroot/Pralix/Script/GameProto/ProtoMetaConstants.h"

namespace zarvoroot {

namespace key = ProtoMetaConstants::AgreementKey;
namespace type = ProtoMetaConstants::DataType;

VodrePkPlayerInfo::VodrePkPlayerInfo() {
    field(key::UID, type::TYPE_UINT32);
    field(key::TRANS_ID, type::TYPE_UINT32);
    field(key::SCORE, type::TYPE_UINT32);
    field(key::GOODS, type::TYPE_MAP_STRING_UINT32);
    field(key::EXTRA_INFO, type::TYPE_MAP_STRING_STRING);
}

}  // namespace zarvoroot
