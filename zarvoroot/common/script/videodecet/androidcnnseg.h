#pragma once
// The full-body segmentation shell: runs the person-mask service and keeps one mask texture that each
// new mask re-points.
#include <memory>

#include "platform/engine/render/StreamTexture.h"
#include "platform/host/ml/SegmentationService.h"
#include "zarvoroot/common/script/videodecet/SegShell.h"

namespace zarvoroot {

class androidcnnseg : public SegShell {
  public:
    androidcnnseg();

    void InitCnnSeg(int w, int h);
    void Init(int w, int h) override { InitCnnSeg(w, h); }
    // Another size than the initialised one drops the initialisation and the service.
    void OnResizeView(int w, int h) override;
    // Runs the service when a new frame is due (on tsPara without a frame); the mask texture, or
    // nothing when the service kind is not available.
    std::shared_ptr<engine::StreamTexture> Update(const engine::ImageStreamPtr& ts, double def);

    bool available() const { return available_; }

    std::unique_ptr<host::SegmentationService> service;
    engine::ImageStreamPtr tsPara;
    engine::ImageStreamPtr cnnsegts;
    std::shared_ptr<engine::StreamTexture> cnnsegtexture;

  private:
    // Takes the service as available when the current world offers it.
    void chooseKind();
    bool available_;
};

}  // namespace zarvoroot
