#pragma once
// The face reshaping driver: attaches the face-warp post effect to a camera and, once per video frame,
// copies into its material the landmarks of up to three detected faces, a widened box around each and
// the strength of each of the thirteen reshaping kinds. The material's shaders do the warp.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PostEffect.h"
#include "zarvoroot/common/script/videodecet/FrameCallbackList.h"

namespace zarvoroot {

// The reshaping kinds, valued 1 to 13 in this order.
enum ThinFace {
    TF_FACE = 1,
    TF_EYE,
    TF_NARROWFACE,
    TF_LENGCHIN,
    TF_THINNOSE,
    TF_LENGNOSE,
    TF_OPENCANTHUS,
    TF_ANGLECANTHUS,
    TF_EYEDIS,
    TF_MOUTH,
    TF_HAIRLINE,
    TF_HUMPNOSE,
    TF_LENGPHILTRUM,
};
inline constexpr int kThinFaceKinds = 13;
// The kinds' names in value order.
extern const std::vector<std::string> EnumTableThinFace;

class facelift {
  public:
    static constexpr const char* kScriptPath = "comm:script/quorinutility/posteffect/facelift/pfacelifting";
    static constexpr const char* kMaterial = "comm:documents/material/biggereyes.material";
    // The parameters registered with the material, in registration order.
    static const std::array<const char*, 24> kParameters;
    static constexpr float kBoxRatio = 0.25f;

    void Initialize(CameraNode& camera);
    void Release();
    void Enable();
    void Disable();

    // Stores value / the kind's divisor; a kind outside 1..13 is logged and ignored.
    void setWarpLevel(int kind, double value);
    void setEyeParam(double value);
    void setFaceParam(double value);
    void setChinParam(double value);

    // The per-frame step, made on the first call; every call returns that same step.
    NewFrameCallback NewframeCallback();
    NewFrameCallback GetNewframeCallback() const { return newframecallback; }
    // Runs the step: the faces of the detector of the process into the material.
    void Step();

    static engine::Vec4 GetBoundingBox(const engine::Vec2Array& points, float ratio);
    // Local magnification around the centre, y stretched by the aspect ratio; a point on the radius
    // stays. Returns the flag 1 when the point (changed in place) moved.
    int _UpdateEyesKeypoints(engine::Vec2& point, engine::Vec2 center, float radius) const;
    static float GetDistance(engine::Vec2 a, engine::Vec2 b);
    static float GetVector2dLength(engine::Vec2 v);
    static engine::Vec2 arrayToVec2(engine::Vec2 point) { return point; }

    // The coefficient of a kind, 1..13.
    double coefficient(int kind) const { return coefTable[static_cast<size_t>(kind - 1)]; }

    std::unique_ptr<PostEffect> post;
    CameraNode* camera = nullptr;
    float aspect_ratio = 0;
    Json tableTF;
    std::array<double, kThinFaceKinds> coefTable{};
    NewFrameCallback newframecallback;
    double rate = 1;
    double facecoef = 0;
    double chincoef = 0;

  private:
    void write(const char* slot, engine::SlotValue value);
    // Per-frame lists, kept for their storage.
    engine::Vec2Array leftEyes_, rightEyes_, mouth_, leftPts_, rightPts_, nose_, chin_;
    engine::Vec4Array boxes_;
};

}  // namespace zarvoroot
