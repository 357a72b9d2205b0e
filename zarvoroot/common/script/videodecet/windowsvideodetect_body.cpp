/*
 * Replays a recording and matches its frames with the lines of a body point file. Initialize
 * starts the replay and a parser whose callback appends one entry to bodypoints per line; Update
 * and GetBodyPoints look up the entry for frameindex. A frame whose entry is absent still counts
 * as a new frame.
 */
#include "zarvoroot/common/script/videodecet/windowsvideodetect_body.h"

#include "zarvoroot/common/script/videodecet/VideoQuad.h"
#include "zarvoroot/common/script/videodecet/paserservice_body.h"

namespace zarvoroot {

void windowsvideodetect_body::Initialize(const std::string& imagedoc, const std::string& imagefile,
                                         const std::string& pointfile) {
    startReplay(imagedoc, imagefile, false, false);
    pointrenders.clear();
    pointrenders.push_back(videoquad::makePoints(paserservice_body::GetKeyPointCount(), false));
    pointrenders.back()->SetShow(true);
    // Emptied before the parser starts, since its callback only appends and an entry's place is
    // its line's number.
    bodypoints.clear();
    const std::optional<std::string> path = pointFilePath(imagedoc, pointfile);
    startParser<std::vector<double>>(
        "videodecet.paserservice_body",
        [this](std::vector<double> values) { bodypoints.emplace_back(values.begin(), values.end()); },
        [path](const CallbackAgent& agent, int64_t index) {
            // Without a path nothing is parsed, and bodypoints stays empty.
            if (path) paserservice_body::PaserFile(agent, index, {replayWidth, replayHeight}, *path);
        });
}

bool windowsvideodetect_body::Update(double def) {
    if (!nextFrame(def)) return false;
    // Without an entry the point node is not updated and keeps the points it had.
    if (const std::vector<float>* line = frameEntry(bodypoints, frameindex)) {
        engine::Vec2Array points;
        // Stops at 14 points, the number the node was made for, and skips an unpaired last value:
        // five numbers give two points.
        for (size_t i = 0; i + 1 < line->size() && points.size() < 14; i += 2)
            points.push_back(pixelToNdc((*line)[i], (*line)[i + 1], replayWidth, replayHeight));
        pointrenders.front()->Update(points);
    }
    newframecallback.callAll();
    return true;
}

std::optional<std::vector<float>> windowsvideodetect_body::GetBodyPoints() {
    if (const std::vector<float>* line = frameEntry(bodypoints, frameindex)) return *line;
    return std::nullopt;
}

}  // namespace zarvoroot
