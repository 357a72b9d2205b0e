#pragma once
// The action point-file parser: per line, faces with 106 landmarks, angles and rectangle, each with an
// optional face action and an optional hand.
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"
#include "zarvoroot/common/script/videodecet/ParsedLine.h"

namespace zarvoroot::paserservice_action {

int GetKeyPointCount();
// The results of one line's numbers, for a recording of that video size.
ParsedLine ParseLine(const std::vector<double>& values, engine::Vec2 videosize);
// The results of a line as it stands in the file, cut into faces as it is read; nothing when a token of
// it is not a number.
std::optional<ParsedLine> ParseText(std::string_view text, engine::Vec2 videosize);
// Calls agent's CallbackFunction with index once per line of the file, in order; false when the file
// cannot be opened.
bool PaserFile(const CallbackAgent& agent, int64_t index, engine::Vec2 videosize,
               const std::string& fullpath);

}  // namespace zarvoroot::paserservice_action
