/*
 * Turns the lines of a detailed point file into face records and hands them to a callback agent
 * line by line. Numbers and text both go through facesOf and the same pushFace, so the group
 * layout is described once, by the offsets below. No actions are produced, and the agent gets the
 * faces alone.
 */
#include "zarvoroot/common/script/videodecet/paserservice_point.h"

#include "zarvoroot/common/script/videodecet/PointFileReader.h"

namespace zarvoroot::paserservice_point {

namespace {
constexpr int kKeypoints = 106;
constexpr int kExtended = 134;
constexpr size_t kFirst = 3;
constexpr size_t kGroup = 596;
// Offsets within a face's group.
constexpr size_t kExtendedAt = 212, kAngles = 480, kRect = 483, kBlocking = 487;
}  // namespace

int GetKeyPointCount() {
    return kKeypoints;
}

namespace {
// Appends the record of one face group to the line.
void pushFace(ParsedLine& line, const double* v, engine::Vec2 videosize) {
    faceinfo& face = line.faces.emplace_back(videosize);
    pointfile::pushKeypoints(face, v, kKeypoints);
    face.GetExtendedArray().reserve(kExtended);
    // The pairs lie x before y; the last one, i = 133, is read from 478 and 479.
    for (int i = 0; i < kExtended; ++i) face.PushExtended(v[kExtendedAt + 2 * i], v[kExtendedAt + 2 * i + 1]);
    face.PushRotation(v[kAngles], v[kAngles + 1], v[kAngles + 2]);
    face.PushRect(v[kRect], v[kRect + 1], v[kRect + 2], v[kRect + 3]);
    face.GetBlockingArray().reserve(kKeypoints);
    // Entry i belongs to landmark i, so the order must stay that of the keypoints.
    for (int i = 0; i < kKeypoints; ++i) face.PushBlocking(v[kBlocking + i]);
}
}  // namespace

ParsedLine ParseLine(const std::vector<double>& values, engine::Vec2 videosize) {
    return pointfile::facesOf(values, kFirst, kGroup,
                              [&](ParsedLine& line, const double* v) { pushFace(line, v, videosize); });
}

std::optional<ParsedLine> ParseText(std::string_view text, engine::Vec2 videosize) {
    return pointfile::facesOf(text, kFirst, kGroup,
                              [&](ParsedLine& line, const double* v) { pushFace(line, v, videosize); });
}

bool PaserFile(const CallbackAgent& agent, int64_t index, engine::Vec2 videosize,
               const std::string& fullpath) {
    return pointfile::forEachLine(
        fullpath, [&](std::string_view text) { return ParseText(text, videosize); },
        [&](ParsedLine&& line) { return agent.CallbackFunction(index, std::move(line.faces)); });
}

}  // namespace zarvoroot::paserservice_point
