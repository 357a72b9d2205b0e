#pragma once
// One instance of the full-body segmentation service, answering as the hub's script says.
#include <string>

#include "platform/engine/render/ImageStream.h"

namespace host {

struct SegmentationScript;
struct SegmentationCalls;

class SegmentationService {
  public:
    SegmentationService(const SegmentationScript& script, SegmentationCalls& calls);

    bool offersTypeSetting() const;
    void SetType(int type);
    int Init(int width, int height, const std::string& modelPath);
    // A stream of that size with every byte 0; nothing for a size the service refuses.
    engine::ImageStreamPtr GetConstantStream(int width, int height, int flag);
    void SetSpeedMode(int mode);
    void SetThreshold(double threshold);
    // The mask of the frame; nothing when the service has no answer.
    engine::ImageStreamPtr Run(const engine::ImageStreamPtr& frame);

  private:
    const SegmentationScript& script_;
    SegmentationCalls& calls_;
};

}  // namespace host
