#pragma once
// The process's memory as the kernel and the allocator see it.
#include <cstdint>

namespace zarvoro_bench {

struct ProcessMemory {
    int64_t residentKiB = 0;      // resident set now (VmRSS)
    int64_t peakResidentKiB = 0;  // highest resident set so far (VmHWM)
    int64_t heapInUseBytes = 0;   // bytes the allocator has handed out and not had back
    int64_t heapHeldBytes = 0;    // bytes the allocator holds from the system, in use or free
};

ProcessMemory readProcessMemory();

// The size of a memory page in KiB.
int64_t pageKiB();

}  // namespace zarvoro_bench
