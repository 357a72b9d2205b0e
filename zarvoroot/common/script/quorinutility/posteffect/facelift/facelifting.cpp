/*
 * Feeds the face-warp material once per video frame and reshapes the detected landmarks to match.
 * Initialize must run first, because it registers the slots, creates the material resource and
 * fills the contour index list that the later steps walk. Step then binds the newest video
 * texture, copies each usable face's landmarks into flat lists, and only afterwards lets reshape
 * move the points inside the face record. The material therefore receives the positions as
 * detected, while code that reads the records later in the frame gets the moved ones. The single
 * level drives both eye and contour strength.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/facelifting.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/engine/render/MaterialSystem.h"
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/FaceGeometry.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/VideoQuad.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace zarvoroot {

const std::array<const char*, 14> facelifting::kSlots = {
    "UNIFORM_LEFT_EYES",   "UNIFORM_RIGHT_EYES", "UNIFORM_MOUSE",  "UNIFORM_FACECOEF",    "UNIFORM_EYE_LARGE",
    "UNIFORM_FACE_NARROW", "UNIFORM_CHIN_LENG",  "UNIFORM_RADIUS", "UNIFORM_RATIOASPECT", "UNIFORM_LEFT_PTS",
    "UNIFORM_RIGHT_PTS",   "UNIFORM_COEF",       "UNIFORM_NOSE",   "UNIFORM_FACESNUM"};

namespace {

// The order is kept when the points are copied to the material, ten per face. The last two entries
// of each eye list are not moved by reshape, and 74 and 77 are the centres it measures from.
constexpr int kLeftEye[] = {52, 53, 72, 54, 55, 56, 73, 57, 74, 104};
constexpr int kRightEye[] = {61, 60, 75, 59, 58, 63, 76, 62, 77, 105};
constexpr int kNose = 46;
constexpr int kLeftEyeCentre = 74, kRightEyeCentre = 77;
// The eye landmarks that are magnified.
constexpr int kEyeMoved[] = {52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 72, 73, 75, 76};

// An array parameter: the render component holds arrays shared, unchangeable.
engine::ParamValue points(const engine::Vec2Array& list) {
    // Makes a fresh copy for every call, so clearing and refilling the member lists on the next
    // frame cannot alter an array the render component still holds.
    return std::make_shared<const engine::Vec2Array>(list);
}

}  // namespace

void facelifting::Initialize() {
    auto& materials = engine::World::current().resources().materials();
    for (const char* s : kSlots) materials.publish(s, materials.registerSlot(s, engine::SlotKind::Uniform));
    CreateResource(kMaterial, false);
    SetShow(true);
    SetCull(false);
    videoquad::putBefore(*this);
    const engine::Vec2 size = engine::World::current().windowSize();
    // Height over width, for example 720 / 1280 = 0.5625. The same value goes to the material and
    // into every landmark calculation, so both measure distances alike.
    aspect_ratio = size.y / size.x;
    SetParameter("UNIFORM_RATIOASPECT", engine::ParamValue(aspect_ratio));
    // Fills all 22 entries: 5 to 15 going up, then 27 to 17 going down, eleven each. Landmark 16,
    // between the two runs, is left out and so is not pulled by reshape.
    int k = 0;
    for (int n = 5; n <= 15; ++n) contourIdx[static_cast<size_t>(k++)] = n;
    for (int n = 27; n >= 17; --n) contourIdx[static_cast<size_t>(k++)] = n;
    level = 0;
}

NewFrameCallback facelifting::NewframeCallback() {
    // The closure holds a plain pointer to this node, so the node must outlive every holder of the
    // callback. A callback handed out earlier keeps working after a new one replaces it in the
    // member.
    newframecallback = std::make_shared<const std::function<void()>>([this] { Step(); });
    return newframecallback;
}

void facelifting::Step() {
    if (g_videodetect)
        if (engine::SlotTexture video = g_videodetect->GetVideoTexture()) {
            // Reached only when the detector returns a texture; otherwise the one bound earlier
            // stays in use. The member keeps its own handle to what is bound.
            diffuse = std::move(video);
            engine::bindTexture(*render, engine::predefined_slot::kDiffuseTexture, diffuse);
        }
    // At level 5 the eye factor is 1 + 1.1 = 2.1 and the slimming sqrt(1) = 1. The square root
    // makes slimming rise quickly at low levels and flatten later; it needs a level that is not
    // negative, which setWarpLevel ensures.
    const double eyeFactor = 1 + level * 0.22;
    const double slimming = std::sqrt(level * 0.2);
    for (auto* list : {&leftEyes_, &rightEyes_, &mouth_, &leftPts_, &rightPts_, &nose_}) list->clear();
    Faces* faces = g_videodetect ? g_videodetect->GetFaces() : nullptr;
    // At level 0, or without faces, nothing is considered: the lists stay empty and the count 0,
    // yet both are still written below, which replaces the previous frame's faces.
    const size_t considered =
        faces && level > 0 ? std::min<size_t>(facegeometry::kMaxFaces, faces->size()) : 0;
    int count = 0;
    for (size_t i = 0; i < considered; ++i) {
        faceinfo& face = (*faces)[i];
        const engine::Vec2Array& landmarks = face.GetKeypointArray();
        // Guards the fixed landmark indices used here and in reshape. A skipped face still uses up
        // one of the considered places, but adds nothing to the lists or the count, so the lists
        // stay packed and the count matches them.
        if (landmarks.size() < facegeometry::kLandmarks) {
            WARNING("facelifting: face " + std::to_string(i + 1) + " has " +
                    std::to_string(landmarks.size()) + " landmarks, skipped");
            continue;
        }
        facegeometry::appendLandmarks(leftEyes_, landmarks, kLeftEye);
        facegeometry::appendLandmarks(rightEyes_, landmarks, kRightEye);
        facegeometry::appendLandmarks(mouth_, landmarks, 84, 103);
        facegeometry::appendLandmarks(leftPts_, landmarks, 5, 15);
        facegeometry::appendLandmarks(rightPts_, landmarks, 27, 17);
        nose_.push_back(landmarks[kNose]);
        eyeLarge = engine::Vec2(0.5f, 0.5f);
        // Must follow the copies above, since it changes the landmarks in place.
        reshape(face, eyeFactor, slimming);
        ++count;
    }
    SetParameter("UNIFORM_FACESNUM", engine::ParamValue(static_cast<float>(count)));
    SetParameter("UNIFORM_LEFT_EYES", points(leftEyes_));
    SetParameter("UNIFORM_RIGHT_EYES", points(rightEyes_));
    SetParameter("UNIFORM_MOUSE", points(mouth_));
    // Has no value until the first usable face; from then on it is kept and written on every
    // frame, even one without faces.
    if (eyeLarge) SetParameter("UNIFORM_EYE_LARGE", engine::ParamValue(*eyeLarge));
    SetParameter("UNIFORM_COEF", engine::ParamValue(static_cast<float>(slimming)));
    SetParameter("UNIFORM_LEFT_PTS", points(leftPts_));
    SetParameter("UNIFORM_RIGHT_PTS", points(rightPts_));
    SetParameter("UNIFORM_NOSE", points(nose_));
}

void facelifting::reshape(faceinfo& face, double eyeFactor, double slimming) const {
    engine::Vec2Array& landmarks = face.GetKeypointArray();
    // Both radii and both centres are taken before any point moves. The centres are not among the
    // moved landmarks, so the results do not depend on how far the loop has come.
    const float r1 =
        facegeometry::eyeRadius(landmarks, kLeftEyeCentre, {52, 53, 54, 55, 56, 57, 72, 73}, aspect_ratio);
    const float r2 =
        facegeometry::eyeRadius(landmarks, kRightEyeCentre, {58, 59, 60, 61, 62, 63, 75, 76}, aspect_ratio);
    const engine::Vec2 leftCentre = landmarks[kLeftEyeCentre], rightCentre = landmarks[kRightEyeCentre];
    // At level 5 this is 2.1 * 2.5 = 5.25 times the measured eye radius.
    const auto stretch = static_cast<float>(eyeFactor * 2.5);
    for (int n : kEyeMoved) {
        engine::Vec2& p = landmarks[static_cast<size_t>(n)];
        // Each point is tried against both eyes, the second time from wherever the first call left
        // it.
        UpdateEyesKeypoints(p, leftCentre, r1 * stretch);
        UpdateEyesKeypoints(p, rightCentre, r2 * stretch);
    }
    const engine::Vec2 nose = landmarks[kNose];
    for (int n : contourIdx) {
        engine::Vec2& p = landmarks[static_cast<size_t>(n)];
        // Reach and pull both scale with the distance to the nose, so a large and a small face are
        // slimmed in proportion. With distance 0.3 and slimming 1, the radius is 0.216 and the
        // pull at most 0.012.
        const auto k = static_cast<float>(GetDistance(p, nose) * slimming);
        // Each contour point is its own source, so it sits at the middle of its own pull area.
        const engine::Vec2 source = p;
        UpdateFaceKeypoints(p, source, nose, 0.72f * k, 0.04f * k);
    }
}

int facelifting::UpdateEyesKeypoints(engine::Vec2& point, engine::Vec2 center, float radius) const {
    return facegeometry::magnify(point, center, radius, aspect_ratio, false);
}

int facelifting::UpdateFaceKeypoints(engine::Vec2& point, engine::Vec2 source, engine::Vec2 target,
                                     float radius, float delta) const {
    return facegeometry::push(point, source, target, radius, delta, aspect_ratio);
}

float facelifting::GetDistance(engine::Vec2 a, engine::Vec2 b) {
    return facegeometry::GetDistance(a, b);
}

float facelifting::GetVector2dLength(engine::Vec2 v) {
    return facegeometry::GetVector2dLength(v);
}

}  // namespace zarvoroot
