/*
 * Chooses the process's detector by platform and owns it. Require makes the choice on the first
 * request with a known name and publishes it as g_videodetect; later requests return the same
 * pointer. Release destroys the detector, so pointers from Require must not be used after it.
 */
#include "zarvoroot/common/script/videodecet/videodecet.h"

#include <memory>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/androidvideodetect.h"
#include "zarvoroot/common/script/videodecet/windowsvideodetect_camera.h"
#include "zarvoroot/common/script/videodecet/windowsvideodetect_file.h"

namespace zarvoroot::videodecet {

namespace {
struct Choice {
    // Kept apart from detector because a platform without a detector is also a finished choice.
    bool made = false;
    std::unique_ptr<basevideodetect> detector;
};

Choice& choice() {
    static Choice c;
    return c;
}

std::unique_ptr<basevideodetect> choose() {
    switch (engine::World::current().platform()) {
        case engine::Platform::Windows: {
            auto camera = std::make_unique<windowsvideodetect_camera>();
            // A camera that does not open is destroyed on return, before the replay detector is
            // used.
            if (camera->TryOpenCamera()) return camera;
            return std::make_unique<windowsvideodetect_file>();
        }
        case engine::Platform::Android:
        case engine::Platform::IOS:
            return std::make_unique<androidvideodetect>();
        default:
            return nullptr;
    }
}
}  // namespace

basevideodetect* Require(std::string_view module) {
    if (module != "videodecet" && module != "videodecet.videodecet") return nullptr;
    Choice& c = choice();
    if (!c.made) {
        c.detector = choose();
        c.made = true;
        g_videodetect = c.detector.get();
    }
    return c.detector.get();
}

void Release() {
    Choice& c = choice();
    // Cleared before the detector is destroyed, and only if it still points to this one.
    if (g_videodetect == c.detector.get()) g_videodetect = nullptr;
    c.detector.reset();
    c.made = false;
}

}  // namespace zarvoroot::videodecet
