#pragma once
// The detection front: iris or hand points, or the hand-classification array.
#include "zarvoroot/common/script/videodecet/SegFront.h"
#include "zarvoroot/common/script/videodecet/mldetection.h"

namespace zarvoroot {

class facecnndetect : public SegFront {
  public:
    facecnndetect();
    std::optional<engine::Vec2Array> GetSegKeypointArray() override;

  protected:
    void runResult() override { GetSegKeypointArray(); }
    void unmarkedInitialize() override;
};

}  // namespace zarvoroot
