#pragma once
// The hair segmentation front: the hair mask texture and the hair boxes.
#include "zarvoroot/common/script/videodecet/SegFront.h"
#include "zarvoroot/common/script/videodecet/mlseg.h"

namespace zarvoroot {

class haircnnseg : public SegFront {
  public:
    haircnnseg();
    std::optional<SegTextureAndBox> GetSegTextureAndBox() override;
    // The texture of GetSegTextureAndBox.
    std::shared_ptr<engine::StreamTexture> GetSegTexture() override;

  protected:
    void runResult() override { GetSegTextureAndBox(); }
};

}  // namespace zarvoroot
