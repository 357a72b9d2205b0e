#pragma once
// The body point-file parser: per line, the 14 body points as pixel pairs, the line's last value
// dropped.
#include <string>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/videodecet/ParseAgent.h"

namespace zarvoroot::paserservice_body {

int GetKeyPointCount();
ParsedLine ParseLine(const std::vector<double>& values);
bool PaserFile(ParseAgent& agent, int index, engine::Vec2 videosize, const std::string& fullpath);

}  // namespace zarvoroot::paserservice_body
