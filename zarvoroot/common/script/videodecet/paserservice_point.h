#pragma once
// The detailed point-file parser: per line, faces with 106 landmarks, 134 extra landmarks, angles,
// rectangle and an occlusion value per landmark.
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"
#include "zarvoroot/common/script/videodecet/ParsedLine.h"

namespace zarvoroot::paserservice_point {

int GetKeyPointCount();
ParsedLine ParseLine(const std::vector<double>& values, engine::Vec2 videosize);
// The results of a line as it stands in the file, cut into faces as it is read; nothing when a token of
// it is not a number.
std::optional<ParsedLine> ParseText(std::string_view text, engine::Vec2 videosize);
bool PaserFile(const CallbackAgent& agent, int64_t index, engine::Vec2 videosize,
               const std::string& fullpath);

}  // namespace zarvoroot::paserservice_point
