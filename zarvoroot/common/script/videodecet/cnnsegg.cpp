#include "zarvoroot/common/script/videodecet/cnnsegg.h"

#include "zarvoroot/common/script/videodecet/DetectGlobals.h"

namespace zarvoroot {

cnnsegg* cnnseg(engine::Platform platform) {
    if (platform == engine::Platform::Other) return nullptr;
    return g_cnnsegg;
}

}  // namespace zarvoroot
