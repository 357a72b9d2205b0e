#include "zarvoroot/common/script/videodecet/facecnnseg.h"

namespace zarvoroot {

facecnnseg::facecnnseg() : SegFront(std::make_unique<androidcnnseg>()) {}

std::shared_ptr<engine::StreamTexture> facecnnseg::GetSegTexture() {
    if (!ready()) return nullptr;
    return shell().Update(ts, def);
}

}  // namespace zarvoroot
