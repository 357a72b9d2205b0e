#pragma once
// The runner's event script: one JSON object per line, each naming the frame it comes before ("at")
// and one host or engine event.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarvoro_sim {

struct SimEvent {
    enum class Kind { OnData, TaskFinish, Touch, Pause, Resume, Swipe, MatchFinish, GameEnd, Push };
    int64_t at = 0;  // delivered just before this frame is stepped; frames count from 1
    Kind kind = Kind::OnData;
    std::string text;                   // OnData: the host's text; Push: the push's result text
    int64_t opid = 0;                   // TaskFinish
    bool ok = false;                    // TaskFinish
    std::optional<std::string> result;  // TaskFinish: the result text, absent for null
    int touchType = 0;                  // Touch: 0 press, 1 move, 2 release
    double x = 0, y = 0;                // Touch: window pixels from the top-left
    int64_t cells[4] = {0, 0, 0, 0};    // Swipe: row and column of the candy, then of the cell it goes to
};

// The events in file order, or nothing with `error` naming the first bad line.
std::optional<std::vector<SimEvent>> parseScript(const std::string& text, std::string& error);
// An event's name as the script writes it.
const char* eventName(SimEvent::Kind kind);
// Warns of the events from `next` on, which a run of `frames` frames did not reach.
void warnUnreachedEvents(const std::vector<SimEvent>& events, size_t next, int64_t frames);

}  // namespace zarvoro_sim
