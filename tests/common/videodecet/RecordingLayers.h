#pragma once
// The render queue's detector layers as a test sees them: the nodes put into the first layer and into
// the layer over it, in order.
#include <vector>

#include "zarvoroot/common/script/videodecet/DetectorLayers.h"

namespace zarvoroot::testing {

class RecordingLayers : public DetectorLayers {
  public:
    void Prev(RenderNode& node) override { first.push_back(&node); }
    void Before(RenderNode& node) override { before.push_back(&node); }
    std::vector<RenderNode*> first, before;
};

}  // namespace zarvoroot::testing
