#pragma once
// The body-replay detector: plays a recording's images as the video and takes every frame's 14 body
// points from the recording's body point file; it has no faces and no actions.
#include <optional>
#include <vector>

#include "zarvoroot/common/script/videodecet/ReplayDetector.h"

namespace zarvoroot {

class windowsvideodetect_body : public ReplayDetector {
  public:
    static constexpr float replayWidth = 1080, replayHeight = 1920;

    windowsvideodetect_body() : ReplayDetector(true) {}

    void Initialize(const std::string& imagedoc, const std::string& imagefile,
                    const std::string& pointfile) override;
    bool Update(double def) override;
    // The numbers of the current frame's line: body points in pixels, x and y alternating.
    std::optional<std::vector<float>> GetBodyPoints() override;
    std::optional<engine::Vec2> GetVideoSize() override { return engine::Vec2(replayWidth, replayHeight); }

    std::vector<std::vector<float>> bodypoints;
};

}  // namespace zarvoroot
