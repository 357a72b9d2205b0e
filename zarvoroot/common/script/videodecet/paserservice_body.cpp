#include "zarvoroot/common/script/videodecet/paserservice_body.h"

#include "zarvoroot/common/script/videodecet/PointFileReader.h"

namespace zarvoroot::paserservice_body {

int GetKeyPointCount() {
    return 14;
}

ParsedLine ParseLine(const std::vector<double>& values) {
    ParsedLine line;
    if (!values.empty()) line.values.assign(values.begin(), values.end() - 1);
    return line;
}

bool PaserFile(const CallbackAgent& agent, int64_t index, engine::Vec2 /*videosize*/,
               const std::string& fullpath) {
    return pointfile::forEachLine(fullpath, [&](const std::vector<double>& values) {
        ParsedLine line = ParseLine(values);
        return agent.CallbackFunction(index, std::move(line.values));
    });
}

}  // namespace zarvoroot::paserservice_body
