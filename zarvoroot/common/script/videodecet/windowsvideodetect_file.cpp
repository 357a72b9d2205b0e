/*
 * Replays a recording and serves the faces and actions that its point file gives for the current
 * frame. Initialize starts the replay and a parser that calls insertfunction once per line. lines_
 * holds one index into frames_ for each line, and lines without records share one index, so they
 * take no frame of their own. GetFaces and GetActions go through currentFrame, and each Update
 * feeds the g_faceseg registry, whether or not the picture changed.
 */
#include "zarvoroot/common/script/videodecet/windowsvideodetect_file.h"

#include <string>

#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/PointFileReader.h"
#include "zarvoroot/common/script/videodecet/VideoQuad.h"
#include "zarvoroot/common/script/videodecet/faceseg.h"
#include "zarvoroot/common/script/videodecet/paserservice_action.h"

namespace zarvoroot {

// There is at most one frame per line besides the one made in Initialize, so the highest index is
// no more than the number of lines.
static_assert(pointfile::kMaxLines < UINT32_MAX, "a line's frame is found through a 32-bit index");

void windowsvideodetect_file::Initialize(const std::string& imagedoc, const std::string& imagefile,
                                         const std::string& pointfile) {
    isShowDebugPoint = true;
    startReplay(imagedoc, imagefile, true, false);
    pointrenders.clear();
    for (int k = 0; k < maxfacecount; ++k)
        pointrenders.push_back(videoquad::makePoints(paserservice_action::GetKeyPointCount()));
    // Both are cleared together, since the entries of lines_ are indices into frames_.
    lines_.clear();
    frames_.clear();
    // Made before any line is parsed, this frame has no faces and one person without actions.
    // Frames from the file therefore start at index 1.
    frames_.emplace_back().persons.emplace_back();
    const std::optional<std::string> path = pointFilePath(imagedoc, pointfile);
    // The type arguments must match what PaserFile passes to CallbackFunction: the faces, then the
    // actions.
    startParser<std::vector<faceinfo>, std::vector<actioninfo>>(
        "videodecet.paserservice_action",
        [this](std::vector<faceinfo> faces, std::vector<actioninfo> actions) {
            insertfunction(std::move(faces), std::move(actions));
        },
        [path](const CallbackAgent& agent, int64_t index) {
            if (path) paserservice_action::PaserFile(agent, index, {replayWidth, replayHeight}, *path);
        });
}

void windowsvideodetect_file::insertfunction(std::vector<faceinfo> faces, std::vector<actioninfo> actions) {
    if (faces.empty() && actions.empty()) {
        // Even an empty line needs its entry, or all later lines would move to earlier frames.
        // Lines with faces, nothing and faces give 1, kEmptyFrame, 2.
        lines_.push_back(kEmptyFrame);
        return;
    }
    LineFrame& frame = frames_.emplace_back();
    // The faces and actions of a line stay together in one frame; all its actions go to a single
    // person.
    frame.faces = std::move(faces);
    // The parser adds a line's actions one by one; the frame keeps only the room they take.
    frame.persons.emplace_back(std::move(actions)).shrink_to_fit();
    lines_.push_back(static_cast<uint32_t>(frames_.size() - 1));
}

windowsvideodetect_file::LineFrame* windowsvideodetect_file::currentFrame() {
    // Null when frameindex has no line; the getters then give null, which differs from the empty
    // list of a line without faces.
    const uint32_t* frame = frameEntry(lines_, frameindex);
    return frame ? &frames_[*frame] : nullptr;
}

Faces* windowsvideodetect_file::GetFaces() {
    LineFrame* frame = currentFrame();
    // Points into the stored frame, so a caller's changes are still there when the same line is
    // shown again.
    return frame ? &frame->faces : nullptr;
}

Persons* windowsvideodetect_file::GetActions() {
    LineFrame* frame = currentFrame();
    return frame ? &frame->persons : nullptr;
}

bool windowsvideodetect_file::Update(double def) {
    if (!nextFrame(def)) {
        // Without a new picture the registry still gets the current stream and the last size, but
        // the listeners are not called.
        feedRegistry(def);
        return false;
    }
    videoquad::showFacePoints(pointrenders, GetFaces(), isShowDebugPoint);
    newframecallback.callAll();
    // Taken before feedRegistry, which passes size on together with the shown stream.
    size = shownSize();
    feedRegistry(def);
    return true;
}

void windowsvideodetect_file::feedRegistry(double def) {
    if (!g_faceseg) return;
    g_faceseg->Initialize(videoquad::pixels(size.x), videoquad::pixels(size.y));
    g_faceseg->Update(shownStream(), def);
}

std::optional<engine::Vec2Array> windowsvideodetect_file::GetPixelFacekeypointArray() {
    engine::Vec2Array points;
    // Joins the pixel landmarks of all faces in order; without a frame the result is an empty
    // array, not an absent one.
    if (Faces* faces = GetFaces())
        for (faceinfo& face : *faces)
            points.insert(points.end(), face.GetPixelKeypointArray().begin(),
                          face.GetPixelKeypointArray().end());
    return points;
}

void windowsvideodetect_file::UpdateKeypoints(int idx, const engine::Vec2Array& keypoint) {
    Faces* faces = GetFaces();
    // The test for a negative idx comes before the cast, which would turn it into a huge number.
    // With two faces, 0 and 1 are taken and 2 is logged and ignored.
    if (!faces || idx < 0 || static_cast<size_t>(idx) >= faces->size()) {
        LOG("videodecet:UpdateKeypoints ignores face " + std::to_string(idx) + " of frame " +
            std::to_string(frameindex));
        return;
    }
    (*faces)[static_cast<size_t>(idx)].UpdateKeypoints(keypoint);
}

}  // namespace zarvoroot
