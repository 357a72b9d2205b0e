#include "zarvoroot/common/script/videodecet/cnnsegg.h"

namespace zarvoroot {

std::unique_ptr<cnnsegg> cnnseg(engine::Platform platform) {
    if (platform == engine::Platform::Other) return nullptr;
    return std::make_unique<cnnsegg>();
}

}  // namespace zarvoroot
