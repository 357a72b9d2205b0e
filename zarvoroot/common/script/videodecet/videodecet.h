#pragma once
// The detector selection: the one detector of the process, asked for by either module name, chosen at
// the first request by platform and kept. It becomes g_videodetect.
#include <string_view>

#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace zarvoroot::videodecet {

// "videodecet" and "videodecet.videodecet" give the same detector: on Windows the webcam detector when
// its camera opens, else the file-replay detector; on phones the mobile detector; elsewhere nothing.
// Any other name gives nothing.
basevideodetect* Require(std::string_view module);
// Drops the chosen detector, so that the next request chooses again.
void Release();

}  // namespace zarvoroot::videodecet
