#pragma once
// The native face-analysis service of Windows: finds faces in a frame with their landmarks, pose angles,
// rectangle and face actions. Scripted: a test or the runner sets the faces the next runs find.
#include <cstdint>
#include <vector>

#include "platform/engine/render/ImageStream.h"
#include "platform/math/Math.h"

namespace host {

struct AnalysedFace {
    engine::Vec2Array landmarks;  // 106 pixel points
    engine::Vec3 angles{0.0f};    // pitch, roll, yaw in degrees
    engine::Vec4 rect{0.0f};      // left, top, right, bottom in pixels
    std::vector<uint32_t> actions;
};

class FaceAnalysis {
  public:
    void SetMaxFaces(int count) { maxFaces_ = count; }
    int maxFaces() const { return maxFaces_; }
    void SetDynamicExpressions(bool on) { dynamicExpressions_ = on; }
    bool dynamicExpressions() const { return dynamicExpressions_; }

    // Analyses the frame: the scripted faces, at most the most faces, become the found ones.
    void Run(const engine::ImageStreamPtr& frame);
    int FaceCount() const { return static_cast<int>(found_.size()); }
    // Face i of the last run, counted from 0.
    const AnalysedFace& Face(int i) const { return found_.at(static_cast<size_t>(i)); }

    std::vector<AnalysedFace> faces;  // what the next runs find
    int runs() const { return runs_; }
    int runsWithoutFrame() const { return runsWithoutFrame_; }
    // The frame of the last run.
    const engine::ImageStreamPtr& lastFrame() const { return lastFrame_; }

  private:
    std::vector<AnalysedFace> found_;
    int maxFaces_ = 1;
    bool dynamicExpressions_ = false;
    int runs_ = 0;
    int runsWithoutFrame_ = 0;
    engine::ImageStreamPtr lastFrame_;
};

}  // namespace host
