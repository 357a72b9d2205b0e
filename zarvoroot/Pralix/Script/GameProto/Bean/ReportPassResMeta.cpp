/*
 * Describes the answer to a report as three plain numbers in a fixed order, with the result code
 * between the two ids.
 */
#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPassResMeta.h"

#include "zarvoroot/Pralix/Script/GameProto/ProtoMetaConstants.h"

namespace zarvoroot {

namespace key = ProtoMetaConstants::AgreementKey;
namespace type = ProtoMetaConstants::DataType;

ReportPassResMeta::ReportPassResMeta() {
    field(key::SEQ_ID, type::TYPE_UINT32);
    field(key::RES_CODE, type::TYPE_UINT32);
    field(key::GAME_ID, type::TYPE_UINT64);
}

}  // namespace zarvoroot
