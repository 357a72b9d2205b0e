#pragma once
// What a run of the runner printed: its exit status and its JSON lines, with the readings the runner's
// tests share.
#include <sstream>
#include <string>
#include <vector>

#include "tests/apps/SimBinary.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoro_sim {

struct RunOutput {
    int status = -1;
    std::vector<zarvoroot::Json> lines;

    // The payloads of the lines that carry `key`.
    std::vector<zarvoroot::Json> named(const std::string& key) const {
        std::vector<zarvoroot::Json> out;
        for (const auto& l : lines)
            if (l.contains(key)) out.push_back(l[key]);
        return out;
    }
    // The lines whose `key` is `value`.
    std::vector<zarvoroot::Json> named(const std::string& key, const std::string& value) const {
        std::vector<zarvoroot::Json> out;
        for (const auto& l : lines)
            if (l.value(key, "") == value) out.push_back(l);
        return out;
    }
    // The arguments of every screen call of that name (with --dump-screen).
    std::vector<zarvoroot::Json> screenArgs(const std::string& call) const {
        std::vector<zarvoroot::Json> out;
        for (const auto& l : named("screen", call)) out.push_back(l["args"]);
        return out;
    }
    // The results sent to the host.
    std::vector<zarvoroot::Json> results() const {
        std::vector<zarvoroot::Json> out;
        for (const auto& l : named("call", "SendDataWithCode")) {
            if (l["code"] != 0) continue;
            const zarvoroot::Json message = zarvoroot::Json::parse(l["data"].get<std::string>());
            for (const auto& d : message["detail"])
                if (d["operation"] == zarvoroot::GameConstants::appop::APP_OP_GAME_OVER)
                    out.push_back(d["detail"]);
        }
        return out;
    }
};

// Runs the runner with the arguments; every line of its standard output is read as JSON.
inline RunOutput runLines(const std::string& args) {
    auto [status, text] = runBinary(args);
    RunOutput r{status, {}};
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) r.lines.push_back(zarvoroot::Json::parse(l));
    return r;
}

}  // namespace zarvoro_sim
