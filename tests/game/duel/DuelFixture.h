#pragma once
// A booted game (the entry module, a headless screen, the recording native host) with what the duel
// and timer tests read: the host messages by kind, the protocol reports, the queued view operations,
// the one-second tick and the completion of the duel's push task.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/controller/GameFixture.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOps.h"
#include "zarvoroot/Pralix/Script/GameProto/IProtoHelper.h"

namespace zarvoroot::testing {

class DuelTest : public GameTest {
  protected:
    // One entry of an operation message: the channel's command code, the operation and its detail.
    struct HostEntry {
        int64_t command = 0;
        int64_t operation = 0;
        Json detail;
    };

    std::vector<HostEntry> hostEntries() const {
        std::vector<HostEntry> out;
        for (const auto& c : host.callsNamed("SendDataWithCode")) {
            if (c.code != 0) continue;
            Json m = Json::parse(c.text);
            for (const auto& d : m["detail"])
                out.push_back({m["operation"].get<int64_t>(), d["operation"].get<int64_t>(),
                               d.contains("detail") ? d["detail"] : Json()});
        }
        return out;
    }
    std::vector<Json> entriesOf(int64_t operation) const {
        std::vector<Json> out;
        for (const auto& e : hostEntries())
            if (e.operation == operation) out.push_back(e.detail);
        return out;
    }
    // The sound names requested, in order.
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (const auto& d : entriesOf(GameConstants::appop::APP_OP_SOUND_CONTROL)) out.push_back(d["voice"]);
        return out;
    }
    // The report rows of the protocol tasks sent to that request URI, in order.
    std::vector<Json> reports(int64_t reqUri) const {
        std::vector<Json> out;
        for (const auto& c : host.callsNamed("DoTaskInApp")) {
            Json body = Json::parse(c.text);
            if (body["opType"] == 2 && body["req_uri"] == reqUri) out.push_back(body["req_data"]);
        }
        return out;
    }
    std::vector<Json> pkReports() const { return reports(IProtoHelper::PCS_VodrePKOpReqURI); }
    std::vector<Json> passReports() const { return reports(IProtoHelper::PCS_VodrePassOpReqURI); }

    // The queued records of one class, in order, not yet drained.
    template <class Record>
    std::vector<const Record*> queued() {
        std::vector<const Record*> out;
        for (const auto& op : logic().opInfos())
            if (const Record* r = op->as<Record>()) out.push_back(r);
        return out;
    }
    // The screen calls of that name received so far.
    std::vector<Json> shown(const std::string& name) const { return screen->callsNamed(name); }

    // One-second ticks of the main object's timer registry.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) main->OnTimeCallback();
    }
    // The host completes the duel's push task with that text.
    void push(const std::optional<std::string>& text) {
        main->onAppTaskFinish(logic().helper.notifyOpId(), true, text);
    }
    void push(const Json& message) { push(std::optional<std::string>(json::dump(message))); }

    static Json matchFinished() { return Json{{"operationtype", 3}, {"operationinfo", Json::array()}}; }
    static Json gameEnd() { return Json{{"operationtype", 4}, {"operationinfo", Json::array()}}; }

    // The canned duel with an own uid, started, its deferred set-up shown; the clock not yet running.
    void startDuel(const Json& patch = Json{{"uid", "10001"}, {"roomid", "9"}, {"gameid", "77"}}) {
        send(cannedDuel(patch));
        frames(1);
    }
    // Match finished and the ready-go banner shown to its end.
    void readyGo() {
        send(matchFinished());
        frames(3);
    }
    // A push in the server's form: the remaining time and one state per player (uid, transid, score,
    // extra_info).
    static Json pushOf(std::optional<int64_t> lastTime, const Json& players) {
        Json p = {{"seqId", 0}, {"gameid", 77}};
        if (lastTime) p["last_time"] = *lastTime;
        p["player_info"] = players;
        return p;
    }
    static Json player(int64_t uid, int64_t transid, int64_t score, const Json& extra = Json::object()) {
        return {{"uid", uid},
                {"transid", transid},
                {"score", score},
                {"goods", Json::object()},
                {"extra_info", extra}};
    }
};

}  // namespace zarvoroot::testing
