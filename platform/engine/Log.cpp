/*
 * Appends lines to a bounded in-memory store and searches them, all under one mutex, so worker
 * threads can write while another thread searches.
 */
#include "platform/engine/Log.h"

#include <cstdio>

namespace engine {

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARNING";
        case LogLevel::Error: return "ERROR";
    }
    return "INFO";
}

void Log::write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    // The precision bounds the print, because a string_view need not end in a null.
    if (echo_) std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
    // Drops the older half in one go, so that a full log does not shift its lines on every write:
    // at capacity 100000 the next write erases 50000 and leaves 50001.
    if (capacity_ != 0 && lines_.size() >= capacity_) lines_.erase(lines_.begin(), lines_.begin() + capacity_ / 2);
    lines_.push_back({level, std::string(text)});
}

bool Log::contains(std::string_view text, LogLevel level) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

bool Log::contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
