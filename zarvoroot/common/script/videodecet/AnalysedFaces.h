#pragma once
// What the Windows detectors take of the native face-analysis service's last run.
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace host {
class FaceAnalysis;
}

namespace zarvoroot::analysedfaces {

// Appends each found face, with its landmarks and pose angles, to `faces` for a frame of that size; with
// `persons`, also one person per face holding the face's actions, each at the face's rectangle.
void read(const host::FaceAnalysis& service, engine::Vec2 size, Faces& faces, Persons* persons = nullptr);

}  // namespace zarvoroot::analysedfaces
