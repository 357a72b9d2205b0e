/*
 * Takes a snapshot of the process's memory from two sources, the kernel's status text and glibc's
 * allocator counters.
 */
#include "bench/support/ProcessMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace zarvoro_bench {

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in KiB; 0 when absent.
int64_t statusKiB(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Matches only at the start of the line, colon included; the number is then read up to the
        // unit.
        if (line.rfind(name + ":", 0) != 0) continue;
        std::istringstream value(line.substr(name.size() + 1));
        int64_t kib = 0;
        value >> kib;
        return kib;
    }
    return 0;
}

}  // namespace

ProcessMemory readProcessMemory() {
    // If the file cannot be read, the text stays empty and both resident figures are 0.
    std::ifstream in("/proc/self/status");
    std::stringstream text;
    text << in.rdbuf();
    ProcessMemory m;
    m.residentKiB = statusKiB(text.str(), "VmRSS");
    m.peakResidentKiB = statusKiB(text.str(), "VmHWM");
    const struct mallinfo2 info = mallinfo2();
    // Blocks mapped on their own are in neither uordblks nor arena, so hblkhd is added to both
    // sums.
    m.heapInUseBytes = static_cast<int64_t>(info.uordblks + info.hblkhd);
    m.heapHeldBytes = static_cast<int64_t>(info.arena + info.hblkhd);
    return m;
}

int64_t pageKiB() {
    return sysconf(_SC_PAGESIZE) / 1024;
}

}  // namespace zarvoro_bench
