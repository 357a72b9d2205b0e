/*
 * Answers host calls inside the process: each one goes to an optional observer, then to the debug
 * log, and two of them call back into the main object through g_callbackhandle before they return.
 * A surface update feeds the canned start message to OnData, and a task is finished as failed.
 * Neither reply is sent while the handle reads null, as it does under the effect entry frame.
 * Callers must be ready for the reply before they make the call.
 */
#include "zarvoroot/common/script/base/FakeGameApp.h"

#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

// Built on first use, so setObserver works even during static initialisation elsewhere.
FakeGameApp::Observer& observer() {
    static FakeGameApp::Observer o;
    return o;
}

void notify(const host::HostCall& call) {
    if (auto& o = observer()) o(call);
}

Json candy(int row, int column, int type, int subtype) {
    return Json{{"row", row}, {"column", column}, {"type", type}, {"subtype", subtype}};
}

Json player(const char* uid, const char* name, const char* avatar, int gender) {
    return Json{{"uid", uid}, {"name", name}, {"avatar", avatar}, {"gender", gender}};
}

}  // namespace

FakeGameApp& FakeGameApp::bridge() {
    static FakeGameApp app;
    return app;
}

// An empty function switches observation off, since notify tests for one before calling.
void FakeGameApp::setObserver(Observer o) {
    observer() = std::move(o);
}

Json FakeGameApp::startMessageJson() {
    Json level = json::object();
    level["randseed"] = 3;
    level["vstype"] = 2;
    level["level"] = 1;
    level["candynumber"] = 5;
    level["boardrow"] = 9;
    level["boardcolumn"] = 9;
    // Rows and columns count from 1: the entry at row 9 is on the last of the 9 rows.
    level["candylist"] = Json::array({candy(1, 1, 0, 5), candy(1, 2, 0, 5), candy(1, 3, 4, 1),
                                      candy(6, 4, 3, 3), candy(5, 3, 3, 1), candy(2, 5, 2, 4),
                                      candy(3, 5, 3, 4), candy(9, 4, 3, 1), candy(1, 8, 2, 1)});
    level["board"] = Json::array();
    level["obstacle"] = Json::array({Json{{"row", 9}, {"column", 9}, {"type", 1}}});
    level["wincondition"] = Json{
        {"time", 120}, {"step", 6}, {"score", 2000}, {"collect", Json::array()}, {"obstacle", Json::array()}};
    level["playerlist"] = Json::array({player("10001", "Lena", "LocalAvatar-ver.1-3", 0),
                                       player("10002", "Tomas", "LocalAvatar-ver.1-1", 1)});
    Json message = json::object();
    message["operationtype"] = 1;
    message["operationinfo"] = Json::array({level});
    return message;
}

std::string FakeGameApp::startMessage() {
    return json::dump(startMessageJson());
}

void FakeGameApp::InitFinished(const std::string& json) {
    notify({"InitFinished", 0, 0, json});
    debug_log("[GameApp] InitFinished, json:%s", json);
}

void FakeGameApp::SurfaceUpdated() {
    notify({"SurfaceUpdated", 0, 0, ""});
    debug_log("[GameApp] SurfaceUpdated");
    if (g_callbackhandle) g_callbackhandle->OnData(startMessage());
}

void FakeGameApp::SendDataWithCode(int code, const std::string& dataStr) {
    notify({"SendDataWithCode", code, 0, dataStr});
    debug_log("[GameApp] SendDataWithCode code:%d dataStr:%s", code, dataStr);
}

void FakeGameApp::DoTaskInApp(int64_t opid, const std::string& json) {
    notify({"DoTaskInApp", 0, opid, json});
    debug_log("[GameApp] DoTaskInApp opid:%d json:%s", opid, json);
    // The id must already be registered when the task is sent, or onAppTaskFinish finds no entry
    // and the failure reaches no callback.
    if (g_callbackhandle) g_callbackhandle->onAppTaskFinish(opid, false, std::string());
}

}  // namespace zarvoroot
