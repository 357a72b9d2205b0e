#include "zarvoroot/common/script/videodecet/cnnsegg.h"

#include "zarvoroot/common/script/videodecet/DetectGlobals.h"

namespace zarvoroot {

namespace {
// The process's own front: made at the first ask, published as g_cnnsegg and kept until the process
// ends, whatever effect frames come and go.
struct ProcessFront {
    cnnsegg front;
    ~ProcessFront() {
        if (g_cnnsegg == &front) g_cnnsegg = nullptr;
    }
};
}  // namespace

cnnsegg* cnnseg(engine::Platform platform) {
    if (platform == engine::Platform::Other) return nullptr;
    if (!g_cnnsegg) {
        static ProcessFront process;
        g_cnnsegg = &process.front;
    }
    return g_cnnsegg;
}

}  // namespace zarvoroot
