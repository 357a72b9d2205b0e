#pragma once
// The hair segmentation shell: runs the machine-learning service's hair kind on the frame and the faces'
// landmarks, keeping the hair mask texture and the hair boxes in normalised coordinates of the mask.
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/render/StreamTexture.h"
#include "platform/host/ml/MlService.h"
#include "zarvoroot/common/script/videodecet/SegShell.h"

namespace zarvoroot {

// {xmin, ymin, xmax, ymax}, y up.
using SegBoxes = std::vector<engine::Vec4>;

struct SegTextureAndBox {
    std::shared_ptr<engine::StreamTexture> texture;
    std::optional<SegBoxes> boxes;  // absent after a run without answer
};

class mlseg : public SegShell {
  public:
    mlseg();

    // Keeps the segmentation type as the service's type number (hair: 8).
    void SetType(int t) override;
    void InitCnnSeg(int w, int h);
    void Init(int w, int h) override { InitCnnSeg(w, h); }
    void OnResizeView(int w, int h) override;
    // Nothing when the service kind is not available.
    std::optional<SegTextureAndBox> Update(const engine::ImageStreamPtr& ts, double def);

    bool available() const { return available_; }

    std::unique_ptr<host::MlService> service;
    std::shared_ptr<engine::StreamTexture> cnnsegtexture;
    engine::ImageStreamPtr cnnsegts;
    std::optional<SegBoxes> cnnsegbox;
    int width = 0, height = 0;

  private:
    void rebuildBoxes(const engine::Vec2Array& boxes);
    bool available_;
};

}  // namespace zarvoroot
