#pragma once
// The results of one line of a point file, and the service module the parsers run in.
#include <vector>

#include "zarvoroot/common/script/videodecet/actioninfo.h"
#include "zarvoroot/common/script/videodecet/faceinfo.h"

namespace zarvoroot {

struct ParsedLine {
    std::vector<faceinfo> faces;
    // For each face in turn, its face action (if any), then its hand (if any).
    std::vector<actioninfo> actions;
    // The body format's numbers, without the line's last one.
    std::vector<double> values;
};

// The parsers keep no state of their own: a parser service's module instance is empty.
struct PointFileParser {};

}  // namespace zarvoroot
