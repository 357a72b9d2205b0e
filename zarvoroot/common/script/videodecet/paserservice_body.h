#pragma once
// The body point-file parser: per line, the 14 body points as pixel pairs, the line's last value
// dropped.
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"
#include "zarvoroot/common/script/videodecet/ParsedLine.h"

namespace zarvoroot::paserservice_body {

int GetKeyPointCount();
ParsedLine ParseLine(const std::vector<double>& values);
// The results of a line as it stands in the file; nothing when a token of it is not a number.
std::optional<ParsedLine> ParseText(std::string_view text);
bool PaserFile(const CallbackAgent& agent, int64_t index, engine::Vec2 videosize,
               const std::string& fullpath);

}  // namespace zarvoroot::paserservice_body
