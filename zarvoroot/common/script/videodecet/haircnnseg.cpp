/*
 * Hands out the mask texture and boxes of the mlseg shell it owns, or nothing until ready() holds.
 */
#include "zarvoroot/common/script/videodecet/haircnnseg.h"

namespace zarvoroot {

haircnnseg::haircnnseg() : SegFront(std::make_unique<mlseg>()) {}

std::optional<SegTextureAndBox> haircnnseg::GetSegTextureAndBox() {
    if (!ready()) return std::nullopt;
    // The cast holds because the constructor gives the base an mlseg.
    return static_cast<mlseg&>(*shell_).Update(ts, def);
}

std::shared_ptr<engine::StreamTexture> haircnnseg::GetSegTexture() {
    std::optional<SegTextureAndBox> result = GetSegTextureAndBox();
    return result ? result->texture : nullptr;
}

}  // namespace zarvoroot
