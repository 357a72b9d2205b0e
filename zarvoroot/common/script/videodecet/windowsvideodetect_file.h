#pragma once
// The file-replay detector: plays a recording's images as the video and takes every frame's faces and
// actions from the recording's point file, read by the action parser.
#include <cstddef>
#include <cstdint>
#include <deque>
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
    // The faces and the one person's actions of the current frame's line; nullptr while the line has
    // not arrived or the file has no such line.
    Faces* GetFaces() override;
    Persons* GetActions() override;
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

    // The lines of the point file received so far.
    size_t lineCount() const { return lines_.size(); }

    engine::Vec2 size{0.0f};
    std::vector<float> bodypoints;
    bool isShowDebugPoint = true;

  private:
    // What one line of the point file holds: its faces, and its actions as one person.
    struct LineFrame {
        Faces faces;
        Persons persons;
    };
    // Where every line that holds nothing (no face, no action) finds its frame, shared by all of them.
    // Callers change only the faces they are given (their landmarks), and this frame has none.
    static constexpr uint32_t kEmptyFrame = 0;

    // Receives one parsed line: its faces, and its actions as one person.
    void insertfunction(std::vector<faceinfo> faces, std::vector<actioninfo> actions);
    // The frame of the current frame's line; nullptr when that line has not arrived or does not exist.
    LineFrame* currentFrame();
    void feedRegistry(double def);

    // The distinct frames: the shared empty one first, then one of its own for each line that holds
    // something. A deque grows without the spare room of a vector, and a frame stays where it is as
    // further lines arrive.
    std::deque<LineFrame> frames_;
    // Entry n - 1 is line n's frame in frames_: a line costs four bytes besides what it holds.
    std::vector<uint32_t> lines_;
};

}  // namespace zarvoroot
