#pragma once
// The phones' detector: turns the host's per-frame face, motion and body arrays into records, shows the
// camera texture in the first layer of the render queue, feeds the frame to the segmentation and
// detection registry, and adds hand gestures from hand classification.
#include <memory>
#include <optional>
#include <vector>

#include "zarvoroot/common/script/quorinutility/quorinnode/PointNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/QuadNode.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace host {
class HostVision;
}

namespace zarvoroot {

class androidvideodetect : public basevideodetect {
  public:
    void Initialize(const std::string& imagedoc, const std::string& imagefile,
                    const std::string& pointfile) override;
    void SetTexture(std::optional<engine::Vec2> size, std::optional<int64_t> texid) override;
    // Processes the current frame when a video size is known, then calls the callbacks; always true.
    bool Update(double def) override;
    Faces* GetFaces() override { return faces ? &*faces : nullptr; }
    std::optional<engine::Vec2Array> GetPixelFacekeypointArray() override { return keyPointArray; }
    std::optional<std::vector<float>> GetNewFaceLandMark() override;
    Persons* GetActions() override { return actioninfos ? &*actioninfos : nullptr; }
    std::optional<std::vector<float>> GetBodyPoints() override { return bodypoints; }
    void ActiveActions(const std::vector<uint32_t>& actions) override;
    void resetDetectFlag() override;
    bool NeedHandDetect() override { return detectHandClassify; }
    void switchHandSignal(bool flag) override;
    void SetCnnSegMark(bool mark) override { cnnSegMark = mark; }
    engine::SlotTexture GetVideoTexture() override { return texture; }
    std::optional<engine::Vec2> GetVideoSize() override { return videosize; }
    engine::ImageStreamPtr GetVideoFrame() override { return yuv_ts; }
    void SetShow(bool isShow) override;
    void AddNewframeCallback(const NewFrameCallback& func) override { newframecallback.add(func); }
    void RemoveNewframeCallback(const NewFrameCallback& func) override { newframecallback.remove(func); }

    std::optional<engine::Vec2> videosize;
    std::shared_ptr<engine::StreamTexture> texture;
    std::unique_ptr<QuadNode> node;
    std::optional<Faces> faces;
    engine::Vec2Array keyPointArray;
    std::optional<Persons> actioninfos;
    std::vector<float> bodypoints;
    engine::ImageStreamPtr yuv_ts;
    FrameCallbackList newframecallback;
    bool detectHandClassify = false;
    bool useQIRSignal = true;
    bool cnnSegMark = false;
    std::optional<bool> shown;

  private:
    void readFaces(const std::vector<float>& array, engine::Vec2 size);
    void readBody(const std::vector<float>& array);
    void readMotions(const std::vector<float>& array, engine::Vec2 size);
    static host::HostVision& vision();
};

}  // namespace zarvoroot
