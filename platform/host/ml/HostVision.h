#pragma once
// What the host application's own machine-learning services computed for the current camera frame, as
// the mobile detector reads it: flat result arrays, the frame as a planar YUV 4:2:0 stream, and the
// optional call that switches on the detection of listed actions.
#include <cstdint>
#include <vector>

#include "platform/engine/render/ImageStream.h"

namespace host {

class HostVision {
  public:
    std::vector<float> faces;    // 215 values a face
    std::vector<float> motions;  // per person: n, then n groups of 7 values
    std::vector<float> body;     // 14 points as pixel pairs, and possibly more
    engine::ImageStreamPtr frame;

    // The next camera frame; counts the reads.
    engine::ImageStreamPtr nextFrame() {
        ++frameReads_;
        return frame;
    }
    int frameReads() const { return frameReads_; }

    bool offersActionActivation = true;
    void ActiveActions(const std::vector<uint32_t>& actions) { activations_.push_back(actions); }
    const std::vector<std::vector<uint32_t>>& activations() const { return activations_; }

  private:
    int frameReads_ = 0;
    std::vector<std::vector<uint32_t>> activations_;
};

}  // namespace host
