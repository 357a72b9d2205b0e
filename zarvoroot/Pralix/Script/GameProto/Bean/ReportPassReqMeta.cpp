/*
 * Describes the level report as a sequence number, a game id and a list of rows, whose own layout
 * comes from ReportPassReqMetaData.
 */
#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPassReqMeta.h"

#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPassReqMetaData.h"
#include "zarvoroot/Pralix/Script/GameProto/ProtoMetaConstants.h"

namespace zarvoroot {

namespace key = ProtoMetaConstants::AgreementKey;
namespace type = ProtoMetaConstants::DataType;

ReportPassReqMeta::ReportPassReqMeta() {
    field(key::SEQ_ID, type::TYPE_UINT32);
    field(key::GAME_ID, type::TYPE_UINT64);
    field(key::DATAS, type::TYPE_LIST_DATA, ReportPassReqMetaData());
}

}  // namespace zarvoroot
