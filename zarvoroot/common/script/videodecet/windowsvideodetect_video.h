#pragma once
// The video-replay detector: plays a recording's images as the video and finds each frame's faces with
// the native face-analysis service, as the webcam detector does with live frames.
#include <optional>

#include "zarvoroot/common/script/videodecet/ReplayDetector.h"

namespace host {
class FaceAnalysis;
}

namespace zarvoroot {

class windowsvideodetect_video : public ReplayDetector {
  public:
    static constexpr int maxfacecount = 3;

    windowsvideodetect_video() : ReplayDetector(false) {}

    void Initialize(const std::string& imagedoc, const std::string& imagefile,
                    const std::string& pointfile) override;
    bool Update(double def) override;
    Faces* GetFaces() override { return faces ? &*faces : nullptr; }
    Persons* GetActions() override { return actioninfos ? &*actioninfos : nullptr; }
    std::optional<std::vector<float>> GetBodyPoints() override { return std::vector<float>{}; }

    std::optional<Faces> faces;
    std::optional<Persons> actioninfos;

  private:
    host::FaceAnalysis* faceService_ = nullptr;
};

}  // namespace zarvoroot
