#pragma once
// The live detector of a Windows development machine: reads the camera, shows its frames in the first
// layer of the render queue, finds up to three faces per frame with the native face-analysis service,
// feeds the frame to the segmentation and detection registry and adds hand gestures from hand
// classification.
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/input/CameraCapture.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PointNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/QuadNode.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"
#include "zarvoroot/common/script/videodecet/cnnsegg.h"

namespace host {
class FaceAnalysis;
}

namespace zarvoroot {

class windowsvideodetect_camera : public basevideodetect {
  public:
    static constexpr int maxfacecount = 3;
    static constexpr int keypointcount = 106;

    // Opens camera device 0 once; true while it is open.
    bool TryOpenCamera();
    void Initialize(const std::string& imagedoc, const std::string& imagefile,
                    const std::string& pointfile) override;
    // Handles the camera's next frame if there is one: true then, else false.
    bool Update(double def) override;
    Faces* GetFaces() override { return faces ? &*faces : nullptr; }
    Persons* GetActions() override { return actioninfos ? &*actioninfos : nullptr; }
    std::optional<std::vector<float>> GetBodyPoints() override { return bodypoints; }
    // The landmarks of the faces analysed last, asked of the service again.
    std::optional<engine::Vec2Array> GetPixelFacekeypointArray() override;
    engine::SlotTexture GetVideoTexture() override { return capturetexture; }
    std::optional<engine::Vec2> GetVideoSize() override { return size; }
    engine::ImageStreamPtr GetVideoFrame() override { return yuv_ts; }
    void ActiveActions(const std::vector<uint32_t>& actions) override;
    bool NeedHandDetect() override { return detectHandClassify; }
    void resetDetectFlag() override;
    void SetCnnSegMark(bool mark) override;
    void AddNewframeCallback(const NewFrameCallback& func) override { newframecallback.add(func); }
    void SetShow(bool isShow) override;
    void SetDebugPointShow(bool isShow) override { isShowDebugPoint = isShow; }

    std::unique_ptr<engine::CameraCapture> capture;
    engine::ImageStreamPtr yuv_ts;
    std::optional<engine::Vec2> size;
    std::shared_ptr<engine::StreamTexture> capturetexture;
    std::unique_ptr<QuadNode> render;
    std::optional<Faces> faces;
    std::optional<Persons> actioninfos;
    std::vector<float> bodypoints;
    std::vector<std::unique_ptr<PointNode>> pointrenders;
    // The process's single front, not owned; nothing where the platform has none.
    cnnsegg* cnnseg = nullptr;
    FrameCallbackList newframecallback;
    bool isShowDebugPoint = true;
    bool detectHandClassify = false;
    bool cnnSegMark = false;
    std::optional<bool> isShowBaseVideo;

  private:
    // Takes a frame as the video: its size, and the capture texture over it.
    void takeFrame(engine::ImageStreamPtr frame);
    host::FaceAnalysis* faceService_ = nullptr;
};

}  // namespace zarvoroot
