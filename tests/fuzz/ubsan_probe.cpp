// Not a fuzz target: an input starting with 'x' overflows a signed integer, which the sanitizer build
// must stop at; the line after it shows a run that went on.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || data[0] != 'x') return 0;
    volatile int largest = INT_MAX;
    const int sum = largest + static_cast<int>(size);
    std::printf("continued past the overflow: %d\n", sum);
    return 0;
}
