/*
 * Turns report and push requests into host tasks. A report builds its request body, takes a task
 * id from registerTask and hands both to app_invoker with the metas of the request and of its
 * answer. An id of 0 means that nothing is registered to call back, yet the task still goes out.
 * PK report ids gather in cached_opid and the push id stays in notifyOpId_; reset uses up both.
 */
#include "zarvoroot/Pralix/Script/GameProto/ProtoHelper.h"

#include <string>
#include <utility>

#include "zarvoroot/Pralix/Script/GameProto/Bean/PKOpNotifyMeta.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPKReqMeta.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPassReqMeta.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPassResMeta.h"
#include "zarvoroot/Pralix/Script/GameProto/IProtoHelper.h"
#include "zarvoroot/Pralix/Script/GameProto/ProtoMetaConstants.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace key = ProtoMetaConstants::AgreementKey;
namespace uri = IProtoHelper;

// Reports pass `dwf` as true for a callback that runs once; the push passes false, since its
// callback must stay registered for later pushes.
int64_t ProtoHelper::registerTask(Callback cb, bool dwf) {
    if (!cb) return 0;
    if (!g_callbackhandle) {
        debug_log("[proto] no main object to register a task callback");
        return 0;
    }
    return g_callbackhandle->registerRenderCallback(std::move(cb), dwf);
}

Json ProtoHelper::adapterReportData(const BeanOpInfo& datas) {
    Json row = json::object();
    row[key::TRANS_ID] = datas.transid;
    row[key::SCORE] = datas.score;
    row[key::OP_DATA] = datas.opdata;
    row[key::GOODS] = datas.goods;
    row[key::EXTRA_INFO] = datas.extra_info;
    Json list = Json::array({std::move(row)});
    // The guard avoids turning the rows into text when the log is off.
    if (debugLogOn()) debug_log("[proto] report rows:%s", json::dump(list));
    return list;
}

void ProtoHelper::reportPassData(const Json& gameId, const BeanOpInfo& datas, Callback cb) {
    Json reqData = json::object();
    reqData[key::GAME_ID] = textForm(gameId);
    reqData[key::DATAS] = adapterReportData(datas);
    ReportPassReqMeta reqMeta;
    ReportPassResMeta resMeta;
    if (debugLogOn())
        debug_log("[proto] reportPassData req_data:%s req_meta:%s res_meta:%s", json::dump(reqData),
                  json::dump(reqMeta.toJson()), json::dump(resMeta.toJson()));
    int64_t opid = registerTask(std::move(cb), true);
    app_invoker.doTaskSendProto(opid, uri::PCS_VodrePassOpReqURI, reqMeta.toJson(), reqData,
                                uri::PCS_VodrePassOpResURI, resMeta.toJson(), true);
}

void ProtoHelper::reportPKData(const Json& gameId, const Json& roomId, const BeanOpInfo& datas, Callback cb) {
    Json reqData = json::object();
    reqData[key::GAME_ID] = textForm(gameId);
    reqData[key::ROOM_ID] = textForm(roomId);
    reqData[key::DATAS] = adapterReportData(datas);
    ReportPKReqMeta reqMeta;
    // A PK report uses the same answer meta as a level report, so a change to ReportPassResMeta
    // reaches both.
    ReportPassResMeta resMeta;
    if (debugLogOn())
        debug_log("[proto] reportPKData req_data:%s req_meta:%s res_meta:%s", json::dump(reqData),
                  json::dump(reqMeta.toJson()), json::dump(resMeta.toJson()));
    int64_t opid = registerTask(std::move(cb), true);
    cached_opid.push_back(opid);
    app_invoker.doTaskSendProto(opid, uri::PCS_VodrePKOpReqURI, reqMeta.toJson(), reqData,
                                uri::PCS_VodrePKOpResURI, resMeta.toJson(), true);
}

void ProtoHelper::vodrePKOpNotify(Callback cb) {
    int64_t opid = registerTask(std::move(cb), false);
    // An id of 0 must not overwrite an earlier push id, which reset needs to unregister that push.
    if (opid != 0) notifyOpId_ = opid;
    PKOpNotifyMeta meta;
    if (debugLogOn()) debug_log("[proto] vodrePKOpNotify data_meta:%s", json::dump(meta.toJson()));
    app_invoker.doTaskRegisterPush(opid, uri::PCS_VodrePKOpNotifyURI, meta.toJson());
    app_invoker.doTaskRegisterRoomPush(opid, uri::PCS_VodrePKOpNotifyURI, PKOpNotifyMeta().toJson());
}

void ProtoHelper::reset() {
    // Both host calls need the id, so they come before it is zeroed below.
    app_invoker.doTaskUnRegisterPush(notifyOpId_, uri::PCS_VodrePKOpNotifyURI);
    app_invoker.doTaskUnRegisterRoomPush(notifyOpId_, uri::PCS_VodrePKOpNotifyURI);
    if (notifyOpId_ != 0) {
        if (g_callbackhandle) g_callbackhandle->unregisterRenderCallback(notifyOpId_);
        notifyOpId_ = 0;
    }
    // Goes to the registry directly because registerTask answers 0 for a null callback, while the
    // removal task asks for an id of its own.
    int64_t opid = g_callbackhandle ? g_callbackhandle->registerRenderCallback(nullptr, true) : 0;
    app_invoker.doTaskRemoveCachedTask(opid, cached_opid);
    // Emptied only after the list was passed on, so the next reset names just the reports sent
    // since this one.
    cached_opid.clear();
}

}  // namespace zarvoroot
