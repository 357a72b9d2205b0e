#include "zarvoroot/common/script/quorinutility/behavior/conditions/TargetFace.h"

#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace zarvoroot::behavior {

tvk::Status TargetFace::tick(tvk::Tick& tick) {
    return scoped<const faceinfo>(tick, key::facescope) ? tvk::Status::SUCCESS : tvk::Status::FAILURE;
}

}  // namespace zarvoroot::behavior
