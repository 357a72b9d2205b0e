#pragma once
// The single-level face lift: a quad in the layer drawn straight over the camera image that shows the
// camera video through the face-warp material. One level drives eye enlargement and face slimming; each
// video frame it writes the landmarks of up to three faces to the material and moves the eye and contour
// landmarks of the face records themselves, so later readers of the frame see the reshaped face.
#include <array>
#include <optional>

#include "platform/engine/render/SlotTexture.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/QuadNode.h"
#include "zarvoroot/common/script/videodecet/FrameCallbackList.h"

namespace zarvoroot {

class faceinfo;

class facelifting : public QuadNode {
  public:
    static constexpr const char* kMaterial = "comm:documents/material/biggereyes.material";
    // The slots declared and published on the shared table, in that order.
    static const std::array<const char*, 14> kSlots;

    void Initialize();
    // A negative level counts as 0.
    void setWarpLevel(double value) { level = value > 0 ? value : 0; }
    // A new per-frame step on every call, kept as the node's step.
    NewFrameCallback NewframeCallback();
    // Runs the step: the faces of the detector of the process into the material, and reshaped.
    void Step();

    // Local magnification; a point on the radius stays (flag 0).
    int UpdateEyesKeypoints(engine::Vec2& point, engine::Vec2 center, float radius) const;
    // Pulls a point within the radius of the source by up to delta towards the target.
    int UpdateFaceKeypoints(engine::Vec2& point, engine::Vec2 source, engine::Vec2 target, float radius,
                            float delta) const;
    static float GetDistance(engine::Vec2 a, engine::Vec2 b);
    static float GetVector2dLength(engine::Vec2 v);
    static engine::Vec2 arrayToVec2(engine::Vec2 point) { return point; }

    double level = 0;
    float aspect_ratio = 0;
    std::array<int, 22> contourIdx{};
    NewFrameCallback newframecallback;
    // The detector's video texture, bound as the diffuse texture by the last step.
    engine::SlotTexture diffuse;
    std::optional<engine::Vec2> eyeLarge;

  private:
    void reshape(faceinfo& face, double eyeFactor, double slimming) const;
    engine::Vec2Array leftEyes_, rightEyes_, mouth_, leftPts_, rightPts_, nose_;
};

}  // namespace zarvoroot
