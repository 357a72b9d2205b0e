#pragma once
// The engine log: three levels, kept in memory so tests can read it, optionally echoed to stderr.
// Worker services write to it too; lines() is for reading once they are idle.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    void write(LogLevel level, std::string_view text);
    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }

    const std::vector<LogLine>& lines() const { return lines_; }
    // True when some line of that level contains the text.
    bool contains(std::string_view text, LogLevel level) const;
    bool contains(std::string_view text) const;
    // Drops the lines with their storage.
    void clear() {
        std::lock_guard lock(mutex_);
        std::vector<LogLine>().swap(lines_);
    }

    void setEcho(bool echo) { echo_ = echo; }
    // Keep at most this many lines (oldest dropped); 0 keeps all.
    void setCapacity(size_t capacity) { capacity_ = capacity; }

  private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    bool echo_ = false;
    size_t capacity_ = 100000;
};

const char* levelName(LogLevel level);

}  // namespace engine
