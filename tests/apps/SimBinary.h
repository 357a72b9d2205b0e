#pragma once
// Runs the built runner binary with the given arguments; its standard error is dropped, or read alone.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <utility>

namespace zarvoro_sim {

// The exit status (-1 when the command could not be started or did not exit) and standard output of a
// shell command.
inline std::pair<int, std::string> runCommand(const std::string& command) {
    FILE* p = popen(command.c_str(), "r");
    if (!p) return {-1, ""};
    std::string text;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

// The runner's exit status and standard output.
inline std::pair<int, std::string> runBinary(const std::string& args) {
    return runCommand(std::string(ZARVORO_SIM_BINARY) + " " + args + " 2>/dev/null");
}

// The exit status and standard error; standard output is dropped.
inline std::pair<int, std::string> runBinaryErrors(const std::string& args) {
    return runCommand(std::string(ZARVORO_SIM_BINARY) + " " + args + " 2>&1 >/dev/null");
}

}  // namespace zarvoro_sim
