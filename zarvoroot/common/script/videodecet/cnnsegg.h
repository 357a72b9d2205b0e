#pragma once
// The single full-body segmentation front of the process, outside the registry, which the Windows
// webcam detector marks.
#include <memory>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/videodecet/facecnnseg.h"

namespace zarvoroot {

class cnnsegg : public facecnnseg {};

// The single front on Windows, Android and iOS; nothing on other platforms.
std::unique_ptr<cnnsegg> cnnseg(engine::Platform platform);

}  // namespace zarvoroot
