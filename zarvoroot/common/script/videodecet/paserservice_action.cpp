/*
 * Turns the lines of an action point file into face and action records and hands them to a
 * callback agent line by line. Both parse functions leave the cutting into face groups to facesOf
 * and share pushFace, so numbers and text give the same records. PaserFile drives ParseText over
 * the file and moves each line's faces and actions to the agent.
 */
#include "zarvoroot/common/script/videodecet/paserservice_action.h"

#include "zarvoroot/common/script/videodecet/PointFileReader.h"

namespace zarvoroot::paserservice_action {

namespace {
constexpr int kKeypoints = 106;
constexpr size_t kFirst = 1;
constexpr size_t kGroup = 227;
// Offsets within a face's group.
constexpr size_t kAngles = 212, kRect = 215, kAction = 219, kHandRect = 220, kPalm = 224, kHandAction = 226;
}  // namespace

int GetKeyPointCount() {
    return kKeypoints;
}

namespace {
// Appends the records of one face group to the line.
void pushFace(ParsedLine& line, const double* v, engine::Vec2 videosize) {
    faceinfo& face = line.faces.emplace_back(videosize);
    pointfile::pushKeypoints(face, v, kKeypoints);
    face.PushRotation(v[kAngles], v[kAngles + 1], v[kAngles + 2]);
    const double* r = v + kRect;
    face.PushRect(r[0], r[1], r[2], r[3]);
    // Zero means that the face has no action.
    if (v[kAction] != 0) {
        actioninfo& action = line.actions.emplace_back(videosize);
        action.PushActionID(v[kAction]);
        action.PushRect(r[0], r[1], r[2], r[3]);
        // The rectangle is taken as two opposite corners: 100, 200, 300, 500 has its centre at
        // (200, 350).
        action.PushCenter((r[0] + r[2]) / 2, (r[1] + r[3]) / 2);
    }
    // A first value of -1 means no hand. A hand's centre is its palm point, not the middle of its
    // rectangle.
    if (v[kHandRect] != -1) {
        const double* hand = v + kHandRect;
        actioninfo& action = line.actions.emplace_back(videosize);
        action.PushActionID(v[kHandAction]);
        action.PushRect(hand[0], hand[1], hand[2], hand[3]);
        action.PushCenter(v[kPalm], v[kPalm + 1]);
    }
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
        [&](ParsedLine&& line) {
            return agent.CallbackFunction(index, std::move(line.faces), std::move(line.actions));
        });
}

}  // namespace zarvoroot::paserservice_action
