#pragma once
// The file-replay detector: plays a recording's images as the video and takes every frame's faces and
// actions from the recording's point file, read by the action parser.
#include <optional>
#include <vector>

#include "zarvoroot/common/script/videodecet/ReplayDetector.h"

namespace zarvoroot {

class windowsvideodetect_file : public ReplayDetector {
  public:
    static constexpr int maxfacecount = 3;
    static constexpr float replayWidth = 720, replayHeight = 1280;

    windowsvideodetect_file() : ReplayDetector(true) {}

    void Initialize(const std::string& imagedoc, const std::string& imagefile,
                    const std::string& pointfile) override;
    // True when another video frame was handled; the registry is updated either way.
    bool Update(double def) override;
    Faces* GetFaces() override { return frameEntry(faceframes, frameindex); }
    Persons* GetActions() override { return frameEntry(actioninfos, frameindex); }
    std::optional<std::vector<float>> GetBodyPoints() override { return bodypoints; }
    std::optional<engine::Vec2Array> GetPixelFacekeypointArray() override;
    // Replaces the landmarks of face idx (from 0) of the current frame in the stored replay data; an
    // index without a face is ignored with a log line.
    void UpdateKeypoints(int idx, const engine::Vec2Array& keypoint) override;
    // Nothing before Initialize, which makes the video quad.
    void SetShow(bool isShow) override {
        if (animation) animation->SetShow(isShow);
    }
    void SetDebugPointShow(bool isShow) override { isShowDebugPoint = isShow; }

    std::vector<Faces> faceframes;
    std::vector<Persons> actioninfos;
    engine::Vec2 size{0.0f};
    std::vector<float> bodypoints;
    bool isShowDebugPoint = true;

  private:
    // Receives one parsed line: its faces, and its actions as one person.
    void insertfunction(std::vector<faceinfo> faces, std::vector<actioninfo> actions);
    void feedRegistry(double def);
};

}  // namespace zarvoroot
