/*
 * Logs the bundle's calls on the host and computes its 32-bit integer operations. Each Logic
 * method packs its arguments into a HostCall for record, which stores it before running the hook.
 * callsNamed and tasksOfType search that log later and return copies.
 */
#include "platform/host/GameApp.h"

#include <cstdio>

namespace host {

nlohmann::ordered_json HostCall::toJson() const {
    nlohmann::ordered_json j;
    j["call"] = call;
    if (call == "SendDataWithCode") {
        j["code"] = code;
        j["data"] = text;
    } else if (call == "DoTaskInApp") {
        j["opid"] = opid;
        // Malformed text parses to a discarded value instead of throwing, and then goes out as a
        // plain string.
        auto body = nlohmann::ordered_json::parse(text, nullptr, false);
        j["json"] = body.is_discarded() ? nlohmann::ordered_json(text) : body;
    } else if (call == "InitFinished") {
        j["json"] = text;
    }
    return j;
}

void GameApp::record(HostCall c) {
    calls_.push_back(std::move(c));
    if (onCall) {
        // The hook gets a copy because it may trigger another call or clear the log, and either
        // can free the element that back() refers to.
        HostCall copy = calls_.back();
        onCall(copy);
    }
}

void GameApp::InitFinished(const std::string& json) { record({"InitFinished", 0, 0, json}); }
void GameApp::SurfaceUpdated() { record({"SurfaceUpdated", 0, 0, ""}); }
void GameApp::SendDataWithCode(int code, const std::string& data) { record({"SendDataWithCode", code, 0, data}); }
void GameApp::DoTaskInApp(int64_t opid, const std::string& json) { record({"DoTaskInApp", 0, opid, json}); }

namespace {
// Keeps the low 32 bits and reads them as signed: 0x80000000, from clshift(1, 31), becomes
// -2147483648.
int64_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
}  // namespace

int64_t GameApp::cand(int64_t a, int64_t b) { return wrap32(a & b); }
int64_t GameApp::cor(int64_t a, int64_t b) { return wrap32(a | b); }
int64_t GameApp::cxor(int64_t a, int64_t b) { return wrap32(a ^ b); }
int64_t GameApp::cnot(int64_t a) { return wrap32(~a); }
int64_t GameApp::clshift(int64_t a, int64_t n) {
    return n < 0 || n > 31 ? 0 : wrap32(static_cast<int64_t>(static_cast<uint32_t>(a) << n));
}
int64_t GameApp::crshift(int64_t a, int64_t n) {
    // Shifts in zeros, not the sign: crshift(-1, 1) gives 2147483647. Other counts give 0 because
    // C++ leaves such shifts of a 32-bit value undefined.
    return n < 0 || n > 31 ? 0 : wrap32(static_cast<int64_t>(static_cast<uint32_t>(a) >> n));
}
std::string GameApp::ctohex(int64_t a) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%x", static_cast<uint32_t>(a));
    return buf;
}

std::vector<HostCall> GameApp::callsNamed(const std::string& name) const {
    std::vector<HostCall> out;
    for (const auto& c : calls_)
        if (c.call == name) out.push_back(c);
    return out;
}

std::vector<HostCall> GameApp::tasksOfType(int opType) const {
    std::vector<HostCall> out;
    for (const auto& c : calls_) {
        if (c.call != "DoTaskInApp") continue;
        auto body = nlohmann::json::parse(c.text, nullptr, false);
        // value() throws on anything but an object, so the type check comes first; it also skips
        // unparsable text.
        if (body.is_object() && body.value("opType", -1) == opType) out.push_back(c);
    }
    return out;
}

}  // namespace host
