#pragma once
// The runner's input files (scripts, levels): read whole, only when they are regular files of a bounded size;
// and the check of its output files before a run.
#include <cstdint>
#include <optional>
#include <string>

namespace zarvoro_sim {

// Largest input file the runner reads.
inline constexpr std::uintmax_t kMaxInputBytes = 16u << 20;

// The file's content, or nothing with `error` saying why (without the path): it does not exist or cannot
// be read, it is no regular file (a folder, a device, a pipe), or it holds more than kMaxInputBytes.
std::optional<std::string> readInputFile(const std::string& path, std::string& error);

// Whether a file can be written at that path (its folder exists and may be written, and the path is no
// folder and no file that may not be written), without writing; false with `error` saying why.
bool writableFile(const std::string& path, std::string& error);

}  // namespace zarvoro_sim
