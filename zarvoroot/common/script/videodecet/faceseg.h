#pragma once
// The registry of the image services that run on the camera frame besides face tracking, by type
// number. Only marked services are initialised and fed; effects read results by type number.
#include <map>
#include <memory>
#include <optional>

#include "zarvoroot/common/script/videodecet/SegFront.h"

namespace zarvoroot {

class faceseg {
  public:
    // Full-body and hair segmentation, iris detection, hand recognition and hand classification.
    void RegisterAllSeg();
    // Replaces a front registered earlier under that type.
    void RegisterSeg(int type, std::unique_ptr<SegFront> segobj);
    // Fronts stay registered.
    void UnRegisterSeg(int /*type*/, const SegFront* /*obj*/) {}

    void Initialize(int w, int h);
    void Update(const engine::ImageStreamPtr& ts, double def);
    void RunSegment();
    void OnResizeView(int w, int h);
    void SetSegMark(int type, bool mark);
    void RegisterSegJudgeFunc(int type, const std::shared_ptr<void>& obj,
                              const std::shared_ptr<const SegJudge>& func);
    bool GetSegmentMark() const;

    std::shared_ptr<engine::StreamTexture> GetSegTexture(int type);
    std::optional<SegTextureAndBox> GetSegTextureAndBox(int type);
    std::optional<engine::Vec2Array> GetSegKeypointArray(int type);

    SegFront* front(int type) const;

  private:
    std::map<int, std::unique_ptr<SegFront>> fronts_;
};

}  // namespace zarvoroot
