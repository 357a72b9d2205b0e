#pragma once
// The full-body segmentation front: the person mask texture.
#include "zarvoroot/common/script/videodecet/SegFront.h"
#include "zarvoroot/common/script/videodecet/androidcnnseg.h"

namespace zarvoroot {

class facecnnseg : public SegFront {
  public:
    facecnnseg();
    std::shared_ptr<engine::StreamTexture> GetSegTexture() override;

  protected:
    void runResult() override { GetSegTexture(); }
    androidcnnseg& shell() { return static_cast<androidcnnseg&>(*shell_); }
};

}  // namespace zarvoroot
