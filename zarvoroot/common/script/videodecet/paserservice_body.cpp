/*
 * Reads body point files, keeping each line as a flat list of pixel values without its last
 * number. The values are not normalised here, so PaserFile has no use for the video size.
 */
#include "zarvoroot/common/script/videodecet/paserservice_body.h"

#include "zarvoroot/common/script/videodecet/PointFileReader.h"

namespace zarvoroot::paserservice_body {

int GetKeyPointCount() {
    return 14;
}

ParsedLine ParseLine(const std::vector<double>& values) {
    ParsedLine line;
    // The check for an empty line keeps end() - 1 valid. A line of 29 numbers leaves 28, which is
    // 14 pairs.
    if (!values.empty()) line.values.assign(values.begin(), values.end() - 1);
    return line;
}

std::optional<ParsedLine> ParseText(std::string_view text) {
    std::optional<std::vector<double>> values = pointfile::numbers(text);
    if (!values) return std::nullopt;
    ParsedLine line;
    line.values = std::move(*values);
    // Must drop the same value as ParseLine, so that both give equal results.
    if (!line.values.empty()) line.values.pop_back();
    return line;
}

bool PaserFile(const CallbackAgent& agent, int64_t index, engine::Vec2 /*videosize*/,
               const std::string& fullpath) {
    return pointfile::forEachLine(
        fullpath, [](std::string_view text) { return ParseText(text); },
        [&](ParsedLine&& line) { return agent.CallbackFunction(index, std::move(line.values)); });
}

}  // namespace zarvoroot::paserservice_body
