#include "zarvoroot/common/script/videodecet/facecnndetect.h"

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

facecnndetect::facecnndetect() : SegFront(std::make_unique<mldetection>()) {}

std::optional<engine::Vec2Array> facecnndetect::GetSegKeypointArray() {
    if (!ready()) return std::nullopt;
    return static_cast<mldetection&>(*shell_).Update(ts, def);
}

void facecnndetect::unmarkedInitialize() {
    ERROR("facecnndetect:Initialize cnndetectmark is false");
}

}  // namespace zarvoroot
