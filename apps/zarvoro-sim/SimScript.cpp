/*
 * Turns a text with one JSON object per line into a list of events and stops at the first bad line
 * with a message that gives its number. Each line is tested for nesting depth, parsed, and then
 * checked for a frame number and exactly one event with the right shape. The list keeps the order
 * of the lines; sorting by frame is left to the caller. Two small helpers name an event kind and
 * warn about events a run did not reach.
 */
#include "apps/zarvoro-sim/SimScript.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoro_sim {

namespace {

using zarvoroot::Json;

// A text stays as it is; any other JSON value goes as its JSON text.
std::string asText(const Json& v) {
    return v.is_string() ? v.get<std::string>() : zarvoroot::json::dump(v);
}

// A whole number that a 64-bit integer holds; a real only when it is whole and within that range.
bool wholeValue(const Json& v, int64_t& out) {
    // Unsigned values come first because the JSON library counts them as integers too, and one
    // above INT64_MAX would turn negative in the cast.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return false;
        out = static_cast<int64_t>(v.get<uint64_t>());
        return true;
    }
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
        return true;
    }
    if (v.is_number_float()) {
        constexpr double kLimit = 9223372036854775808.0;  // 2^63
        const double d = v.get<double>();
        // The negated range test also refuses NaN. The upper bound is strict because 2^63 itself
        // does not fit, while -2^63 does. So 5.0 gives 5 and 5.5 is refused.
        if (!(d >= -kLimit && d < kLimit) || std::trunc(d) != d) return false;
        out = static_cast<int64_t>(d);
        return true;
    }
    return false;
}

std::optional<SimEvent> parseEvent(const Json& j, std::string& why) {
    SimEvent e;
    if (!j.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    auto at = j.find("at");
    // The order matters: wholeValue fills e.at, and only then is its sign tested.
    if (at == j.end() || !wholeValue(*at, e.at) || e.at < 0) {
        why = "\"at\" must be a frame number of at least 0";
        return std::nullopt;
    }
    // With \"at\" present, two keys leave exactly one event, so the order of the branches below
    // cannot decide between two. A line with at, pause and resume has three keys and is refused.
    if (j.size() != 2) {
        why = "exactly one event besides \"at\" is expected";
        return std::nullopt;
    }
    if (auto v = j.find("OnData"); v != j.end()) {
        e.kind = SimEvent::Kind::OnData;
        e.text = asText(*v);
    } else if (auto v = j.find("taskFinish"); v != j.end()) {
        e.kind = SimEvent::Kind::TaskFinish;
        // The size is tested before the items are indexed, and the same holds for the touch and
        // swipe arrays.
        if (!v->is_array() || v->size() < 2 || v->size() > 3 || !wholeValue((*v)[0], e.opid) ||
            !(*v)[1].is_boolean()) {
            why = "\"taskFinish\" is [OPID, OK, TEXT]";
            return std::nullopt;
        }
        e.ok = (*v)[1].get<bool>();
        // A missing or null third item leaves the result at its default; an object goes on as its
        // JSON text.
        if (v->size() == 3 && !(*v)[2].is_null()) e.result = asText((*v)[2]);
    } else if (auto v = j.find("touch"); v != j.end()) {
        e.kind = SimEvent::Kind::Touch;
        // Read as 64 bits and limited to 0..2 before the narrowing cast, so a huge number cannot
        // wrap into a valid type.
        int64_t type = 0;
        if (!v->is_array() || v->size() != 3 || !wholeValue((*v)[0], type) || type < 0 || type > 2 ||
            !(*v)[1].is_number() || !(*v)[2].is_number()) {
            why = "\"touch\" is [TYPE (0 press, 1 move, 2 release), X, Y]";
            return std::nullopt;
        }
        e.touchType = static_cast<int>(type);
        e.x = (*v)[1].get<double>();
        e.y = (*v)[2].get<double>();
    } else if (auto v = j.find("swipe"); v != j.end()) {
        e.kind = SimEvent::Kind::Swipe;
        bool ok = v->is_array() && v->size() == 4;
        // ok is part of the loop condition, so a wrong shape is never indexed and the first bad
        // cell ends the loop.
        for (size_t i = 0; ok && i < 4; ++i) ok = wholeValue((*v)[i], e.cells[i]);
        if (!ok) {
            why = "\"swipe\" is [ROW1, COLUMN1, ROW2, COLUMN2]";
            return std::nullopt;
        }
    } else if (auto v = j.find("matchFinish"); v != j.end() && v->is_boolean() && v->get<bool>()) {
        e.kind = SimEvent::Kind::MatchFinish;
    } else if (auto v = j.find("gameEnd"); v != j.end() && v->is_boolean() && v->get<bool>()) {
        e.kind = SimEvent::Kind::GameEnd;
    } else if (auto v = j.find("push"); v != j.end()) {
        e.kind = SimEvent::Kind::Push;
        e.text = asText(*v);
    } else if (auto v = j.find("pause"); v != j.end() && v->is_boolean() && v->get<bool>()) {
        e.kind = SimEvent::Kind::Pause;
    } else if (auto v = j.find("resume"); v != j.end() && v->is_boolean() && v->get<bool>()) {
        e.kind = SimEvent::Kind::Resume;
    } else {
        // A flag event with any value but true also ends here, such as {"at": 1, "pause": false}.
        why =
            "unknown event; expected OnData, taskFinish, touch, swipe, matchFinish:true, gameEnd:true, push, "
            "pause:true or resume:true";
        return std::nullopt;
    }
    return e;
}

}  // namespace

std::optional<std::vector<SimEvent>> parseScript(const std::string& text, std::string& error) {
    std::vector<SimEvent> events;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Blank lines, also those holding just a carriage return, are skipped after being counted,
        // so the number in an error matches the text.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // This reason stands when the parse gives nothing; the depth test and parseEvent replace
        // it with their own.
        std::string why = "not JSON";
        std::optional<SimEvent> e;
        // Tested on the raw text, so a line nested too deeply never reaches the parser.
        if (zarvoroot::json::nestsDeeperThan(line, zarvoroot::json::maxDepth))
            why = "nested deeper than " + std::to_string(zarvoroot::json::maxDepth) + " levels";
        else if (std::optional<Json> j = zarvoroot::json::parse(line, "script line"))
            e = parseEvent(*j, why);
        if (!e) {
            error = "script line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        events.push_back(*e);
    }
    // A text without events gives an empty list, which is a success and differs from the empty
    // optional of an error.
    return events;
}

const char* eventName(SimEvent::Kind kind) {
    switch (kind) {
        case SimEvent::Kind::OnData:
            return "OnData";
        case SimEvent::Kind::TaskFinish:
            return "taskFinish";
        case SimEvent::Kind::Touch:
            return "touch";
        case SimEvent::Kind::Pause:
            return "pause";
        case SimEvent::Kind::Resume:
            return "resume";
        case SimEvent::Kind::Swipe:
            return "swipe";
        case SimEvent::Kind::MatchFinish:
            return "matchFinish";
        case SimEvent::Kind::GameEnd:
            return "gameEnd";
        case SimEvent::Kind::Push:
            return "push";
    }
    return "unknown";
}

void warnUnreachedEvents(const std::vector<SimEvent>& events, size_t next, int64_t frames) {
    // Starts at the first undelivered event; passing the list's size as next gives no warnings.
    for (; next < events.size(); ++next)
        zarvoroot::WARNING("script event at frame " + std::to_string(events[next].at) +
                           " not reached: the run has " + std::to_string(frames) + " frames");
}

}  // namespace zarvoro_sim
