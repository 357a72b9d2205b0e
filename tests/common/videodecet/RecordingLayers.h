#pragma once
// The render queue's detector layers as a test sees them: the nodes put into the first layer and into
// the layer over it, in order (scene nodes and sequence animations apart).
#include <vector>

#include "zarvoroot/common/script/videodecet/DetectorLayers.h"

namespace zarvoroot::testing {

class RecordingLayers : public DetectorLayers {
  public:
    void Prev(RenderNode& node) override { first.push_back(&node); }
    void Before(RenderNode& node) override { before.push_back(&node); }
    void Prev(SequenceAnimation& animation) override { firstVideos.push_back(&animation); }
    void Before(SequenceAnimation& animation) override { beforeVideos.push_back(&animation); }
    std::vector<RenderNode*> first, before;
    std::vector<SequenceAnimation*> firstVideos, beforeVideos;
};

}  // namespace zarvoroot::testing
