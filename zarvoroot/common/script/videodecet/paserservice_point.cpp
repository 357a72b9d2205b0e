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

ParsedLine ParseLine(const std::vector<double>& values, engine::Vec2 videosize) {
    ParsedLine line;
    for (size_t start = kFirst; start + kGroup <= values.size(); start += kGroup) {
        const double* v = values.data() + start;
        faceinfo& face = line.faces.emplace_back(videosize);
        pointfile::pushKeypoints(face, v, kKeypoints);
        for (int i = 0; i < kExtended; ++i)
            face.PushExtended(v[kExtendedAt + 2 * i], v[kExtendedAt + 2 * i + 1]);
        face.PushRotation(v[kAngles], v[kAngles + 1], v[kAngles + 2]);
        face.PushRect(v[kRect], v[kRect + 1], v[kRect + 2], v[kRect + 3]);
        for (int i = 0; i < kKeypoints; ++i) face.PushBlocking(v[kBlocking + i]);
    }
    return line;
}

bool PaserFile(const CallbackAgent& agent, int64_t index, engine::Vec2 videosize,
               const std::string& fullpath) {
    return pointfile::forEachLine(fullpath, [&](const std::vector<double>& values) {
        ParsedLine line = ParseLine(values, videosize);
        return agent.CallbackFunction(index, std::move(line.faces));
    });
}

}  // namespace zarvoroot::paserservice_point
