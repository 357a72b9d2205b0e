/*
 * Turns calls into messages for the host application. The task methods fill a JSON body that
 * starts with its opType and pass it to _sendTaskDataToApp, which writes it as text and hands it
 * to the bridge; plain data goes through sendData instead. The bridge is looked up from the
 * current world at each call and nothing is queued, so a message sent while there is no bridge is
 * dropped after its log line. The bit operations take a separate path through mathHost and return
 * their result directly.
 */
#include "zarvoroot/common/script/base/AppInvoker.h"

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/FakeGameApp.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {

// With no current world the platform counts as Other, which has no bridge.
engine::Platform platform() {
    auto* w = engine::World::currentOrNull();
    return w ? w->platform() : engine::Platform::Other;
}

// Gives nullptr without a world, off Android, or when the world itself has no host, so callers
// must test the result. The static flag limits the log line to the first time a host is found.
host::GameApp* nativeHost() {
    auto* w = engine::World::currentOrNull();
    host::GameApp* h = w && w->platform() == engine::Platform::Android ? w->host() : nullptr;
    static bool announced = false;
    if (h && !announced) {
        announced = true;
        debug_log("init GameApp");
    }
    return h;
}

// Json keeps keys in insertion order, so opType is written first in the text.
Json taskBody(int opType) {
    Json body = json::object();
    body["opType"] = opType;
    return body;
}

// Assigning a null would still create the key and send it as null; skipping it leaves the key out.
void putIfPresent(Json& body, const char* key, const Json& value) {
    if (!value.is_null()) body[key] = value;
}

}  // namespace

host::LogicApi* AppInvoker::logicHost() {
    switch (platform()) {
        case engine::Platform::Windows:
            return &FakeGameApp::bridge();
        case engine::Platform::Android:
            return nativeHost();
        case engine::Platform::Other:
        case engine::Platform::IOS:
            return nullptr;
    }
    // Reached only by a platform value that matches none of the cases above.
    return nullptr;
}

// Narrower than logicHost: on Windows messages have a bridge but the bit operations do not.
host::MathApi* AppInvoker::mathHost() {
    return platform() == engine::Platform::Android ? nativeHost() : nullptr;
}

void AppInvoker::initFinished(const std::string& json) {
    debug_log("send init finished msg");
    if (auto* h = logicHost()) h->InitFinished(json);
}

void AppInvoker::surfaceUpdated() {
    debug_log("send surface updated msg");
    if (auto* h = logicHost()) h->SurfaceUpdated();
}

void AppInvoker::sendData(int code, const std::string& dataStr) {
    debug_log("send data code:%d dataStr:%s", code, dataStr);
    if (auto* h = logicHost()) h->SendDataWithCode(code, dataStr);
}

// Only a JSON null is held back; an empty object still goes out as {}.
void AppInvoker::sendTable(const Json& tableData) {
    if (tableData.is_null()) return;
    sendData(_CODE_NORMAL_DATA, json::dump(tableData));
}

void AppInvoker::reportFps(double fps) {
    std::string text = numberText(fps);
    debug_log("send fps msg, fps:%s", text);
    sendData(_CODE_FPS, text);
}

void AppInvoker::_sendTaskDataToApp(int64_t opid, const Json& json_map) {
    std::string text = json::dump(json_map);
    debug_log("send task text:%s", text);
    if (auto* h = logicHost()) h->DoTaskInApp(opid, text);
}

void AppInvoker::doTaskRenderTextInApp(int64_t opid, const std::string& str, double width,
                                       const std::optional<engine::Vec4>& color, double fontSize,
                                       const std::string& fontName, int alignment, bool single_line,
                                       const std::string& dest) {
    Json body = taskBody(_TASK_OP_SHOW_TEXT);
    body["str"] = str;
    body["width"] = width;
    body["height"] = 0;
    body["fontName"] = fontName;
    body["fontSize"] = fontSize;
    body["alignment"] = alignment;
    body["single_line"] = single_line;
    body["dest"] = dest;
    // The four colour keys go together or not at all.
    if (color) {
        body["color_r"] = color->r;
        body["color_g"] = color->g;
        body["color_b"] = color->b;
        body["color_a"] = color->a;
    }
    _sendTaskDataToApp(opid, body);
}

// With all three JSON arguments null the body still holds opType, req_uri, res_uri and cache, the
// last one written even when false.
void AppInvoker::doTaskSendProto(int64_t opid, int64_t requri, const Json& reqmeta, const Json& reqdata,
                                 int64_t resuri, const Json& resmeta, bool cache) {
    Json body = taskBody(_TASK_OP_SEND_PROTO);
    body["req_uri"] = requri;
    putIfPresent(body, "req_meta", reqmeta);
    putIfPresent(body, "req_data", reqdata);
    body["res_uri"] = resuri;
    putIfPresent(body, "res_meta", resmeta);
    body["cache"] = cache;
    _sendTaskDataToApp(opid, body);
}

void AppInvoker::doTaskRemoveCachedTask(int64_t opid,
                                        const std::optional<std::vector<int64_t>>& cached_opid) {
    // An absent list ends here, but a present, empty list goes on and sends an empty id text.
    if (!cached_opid) return;
    std::string ids;
    for (int64_t id : *cached_opid) ids += std::to_string(id) + ",";
    // Drops the trailing comma: ids 3 and 7 build "3,7," and go out as "3,7". The test is needed
    // because pop_back on an empty string is undefined.
    if (!ids.empty()) ids.pop_back();
    Json body = taskBody(_TASK_CLEAR_CACHED_TASK);
    // These are the ids of the tasks to clear; the id of this task itself travels beside the body.
    body["opid"] = ids;
    _sendTaskDataToApp(opid, body);
}

void AppInvoker::doTaskRegisterPush(int64_t opid, int64_t uri, const Json& meta) {
    Json body = taskBody(_TASK_OP_REGISTER_PUSH);
    body["uri"] = uri;
    putIfPresent(body, "data_meta", meta);
    _sendTaskDataToApp(opid, body);
}

void AppInvoker::doTaskUnRegisterPush(int64_t opid, int64_t uri) {
    Json body = taskBody(_TASK_OP_UNREGISTER_PUSH);
    body["uri"] = uri;
    _sendTaskDataToApp(opid, body);
}

// A null value still sends the task, with the key but no "value" entry.
void AppInvoker::doTaskSaveData(int64_t opid, const std::string& key, const Json& value) {
    Json body = taskBody(_TASK_OP_SAVE_DATA);
    body["key"] = key;
    putIfPresent(body, "value", value);
    _sendTaskDataToApp(opid, body);
}

void AppInvoker::doTaskDownloadImg(int64_t opid, const std::string& url, double size, double radius,
                                   const std::string& dest) {
    Json body = taskBody(_TASK_OP_SHOW_IMAGE);
    body["url"] = url;
    body["size"] = size;
    body["radius"] = radius;
    body["dest"] = dest;
    _sendTaskDataToApp(opid, body);
}

// Same body as doTaskRegisterPush; only the opType, 102 instead of 3, tells the host which kind of
// push is meant.
void AppInvoker::doTaskRegisterRoomPush(int64_t opid, int64_t uri, const Json& meta) {
    Json body = taskBody(_TASK_OP_REGISTER_ROOM_PUSH);
    body["uri"] = uri;
    putIfPresent(body, "data_meta", meta);
    _sendTaskDataToApp(opid, body);
}

void AppInvoker::doTaskUnRegisterRoomPush(int64_t opid, int64_t uri) {
    Json body = taskBody(_TASK_OP_UNREGISTER_ROOM_PUSH);
    body["uri"] = uri;
    _sendTaskDataToApp(opid, body);
}

// A result of 0 can also mean that there is no Math group; the other integer operations below
// share this.
int64_t AppInvoker::cand(int64_t a, int64_t b) {
    auto* m = mathHost();
    return m ? m->cand(a, b) : 0;
}

int64_t AppInvoker::cor(int64_t a, int64_t b) {
    auto* m = mathHost();
    return m ? m->cor(a, b) : 0;
}

int64_t AppInvoker::cxor(int64_t a, int64_t b) {
    auto* m = mathHost();
    return m ? m->cxor(a, b) : 0;
}

int64_t AppInvoker::cnot(int64_t a) {
    auto* m = mathHost();
    return m ? m->cnot(a) : 0;
}

int64_t AppInvoker::clshift(int64_t a, int64_t n) {
    auto* m = mathHost();
    return m ? m->clshift(a, n) : 0;
}

int64_t AppInvoker::crshift(int64_t a, int64_t n) {
    auto* m = mathHost();
    return m ? m->crshift(a, n) : 0;
}

// Without a host the text is the bare prefix with no digits, so it does not read as a number.
std::string AppInvoker::ctohex(int64_t a) {
    auto* m = mathHost();
    return m ? m->ctohex(a) : "0x";
}

}  // namespace zarvoroot
