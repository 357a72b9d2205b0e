/*
 * Feeds a face reshaping post effect with landmarks and strengths. Initialize creates the effect
 * and attaches it to the camera, the setters only store coefficients, and Step sends them together
 * with the current faces. Step is meant to be driven through the function that NewframeCallback
 * returns. Landmarks of all accepted faces are joined into shared lists, one face after another,
 * with the same number of points per face. After Release the callback may still run, as Step then
 * returns at once.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/facelift.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/FaceGeometry.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace zarvoroot {

const std::vector<std::string> EnumTableThinFace = {
    "TF_FACE",     "TF_EYE",         "TF_NARROWFACE",   "TF_LENGCHIN", "TF_THINNOSE",
    "TF_LENGNOSE", "TF_OPENCANTHUS", "TF_ANGLECANTHUS", "TF_EYEDIS",   "TF_MOUTH",
    "TF_HAIRLINE", "TF_HUMPNOSE",    "TF_LENGPHILTRUM"};

// The array size has to match the number of names: a missing one would leave a null pointer that
// Initialize passes on. The slots written by this class are all in the list.
const std::array<const char*, 24> facelift::kParameters = {
    "UNIFORM_RATIOASPECT",   "UNIFORM_FACESNUM",  "UNIFORM_LEFT_EYES",    "UNIFORM_RIGHT_EYES",
    "UNIFORM_FACECOEF",      "UNIFORM_EYE_LARGE", "UNIFORM_FACE_NARROW",  "UNIFORM_CHIN_LENG",
    "UNIFORM_NOSE_NARROW",   "UNIFORM_NOSE_LENG", "UNIFORM_CANTHUS_OPEN", "UNIFORM_CANTHUS_ANGLE",
    "UNIFORM_EYE_DIS",       "UNIFORM_MOUTH",     "UNIFORM_LINE_HAIR",    "UNIFORM_NOSE_HUMP",
    "UNIFORM_PHILTRUM_LENG", "UNIFORM_CHINCOEF",  "UNIFORM_LEFT_PTS",     "UNIFORM_RIGHT_PTS",
    "UNIFORM_NOSE",          "UNIFORM_MOUSE",     "UNIFORM_CHIN",         "UNIFORM_FACES_BOX"};

namespace {

// Indexed by kind - 1, so the order must follow the kinds in EnumTableThinFace. The negative entry
// turns the direction of its level around.
constexpr std::array<double, kThinFaceKinds> kDivisors = {100,  300, 100,  50,  100, 50, 100,
                                                          8000, 100, -100, 100, 100, 20};

// Landmark numbers in the order they are sent: eleven for each eye and thirteen for the nose. All
// lie below kLandmarks, which Step checks before using them.
constexpr int kLeftEye[] = {52, 53, 72, 54, 55, 56, 73, 57, 74, 104, 65};
constexpr int kRightEye[] = {61, 60, 75, 59, 58, 63, 76, 62, 77, 105, 69};
constexpr int kNose[] = {43, 44, 45, 46, 49, 80, 82, 47, 48, 81, 83, 51, 50};
constexpr int kChin = 16;

engine::Vec1 one(double v) {
    return engine::Vec1(static_cast<float>(v));
}
// Puts the same value into both components.
engine::Vec2 two(double v) {
    return engine::Vec2(static_cast<float>(v));
}

double strength(double value) {
    // The root makes low values count for more: 25 gives 0.24 and 100 gives 0.48.
    return std::sqrt(value * 0.05 * 0.2) * 0.48;
}

}  // namespace

void facelift::Initialize(CameraNode& cam) {
    post = std::make_unique<PostEffect>();
    post->CreateResource(kScriptPath);
    const engine::Vec2 size = engine::World::current().windowSize();
    // Height over width, the ratio by which the geometry helpers stretch y; 1080 x 1920 gives
    // about 1.78.
    aspect_ratio = size.y / size.x;
    for (const char* p : kParameters) post->RegisterParameter(p, std::string(kMaterial));
    write("UNIFORM_RATIOASPECT", engine::Vec1(aspect_ratio));
    tableTF = CreatEnumTable(Json(EnumTableThinFace));
    // Wipes the stored levels, so setWarpLevel and setEyeParam take effect only when called after
    // Initialize.
    coefTable.fill(0);
    camera = &cam;
    // The camera receives a bare pointer while this object keeps ownership. The camera itself is
    // kept by address and must live until Release.
    camera->AttachPostEffect(post.get());
}

void facelift::Release() {
    if (!post) return;
    // Detached before it is destroyed, or the camera would be left with a dangling pointer. A
    // second Release finds no effect and does nothing.
    if (camera) camera->DetachPostEffect(post.get());
    post.reset();
}

void facelift::Enable() {
    if (post) post->Enable();
}

void facelift::Disable() {
    if (post) post->Disable();
}

void facelift::setWarpLevel(int kind, double value) {
    if (kind < 1 || kind > kThinFaceKinds) {
        WARNING("facelift: setWarpLevel ignores the kind " + std::to_string(kind));
        return;
    }
    // Kinds count from 1 and the table from 0: kind 2 with the value 150 goes to index 1 and
    // becomes 150 / 300 = 0.5.
    coefTable[static_cast<size_t>(kind - 1)] = value / kDivisors[static_cast<size_t>(kind - 1)];
}

void facelift::setEyeParam(double value) {
    // Writes the same entry as setWarpLevel does for TF_EYE, so the later call wins. A value of 20
    // gives 1.22.
    coefTable[TF_EYE - 1] = 1 + value * 0.05 * 0.22;
}

void facelift::setFaceParam(double value) {
    facecoef = strength(value);
}

void facelift::setChinParam(double value) {
    chincoef = strength(value);
}

NewFrameCallback facelift::NewframeCallback() {
    // Made once, so repeated calls return the same function object. It captures this without
    // keeping it alive, so it must not be called once the facelift is destroyed.
    if (!newframecallback)
        newframecallback = std::make_shared<const std::function<void()>>([this] { Step(); });
    return newframecallback;
}

// Needs a live effect: Initialize creates it before the first write, and Step returns early
// without one.
void facelift::write(const char* slot, engine::SlotValue value) {
    post->Set(slot, value);
}

void facelift::Step() {
    if (!post) return;
    for (auto* list : {&leftEyes_, &rightEyes_, &mouth_, &leftPts_, &rightPts_, &nose_, &chin_})
        list->clear();
    boxes_.clear();
    Faces* faces = g_videodetect ? g_videodetect->GetFaces() : nullptr;
    // Only the first three faces are looked at; when one of them is skipped, a fourth does not
    // take its place.
    const size_t considered = faces ? std::min<size_t>(facegeometry::kMaxFaces, faces->size()) : 0;
    int count = 0;
    for (size_t i = 0; i < considered; ++i) {
        faceinfo& face = (*faces)[i];
        const engine::Vec2Array& landmarks = face.GetKeypointArray();
        // The fixed landmark numbers below need the full set; a shorter list would be read past
        // its end.
        if (landmarks.size() < facegeometry::kLandmarks) {
            WARNING("facelift: face " + std::to_string(i + 1) + " has " + std::to_string(landmarks.size()) +
                    " landmarks, skipped");
            continue;
        }
        const double yaw = face.GetRotation() ? face.GetRotation()->z : 0.0;
        // Fades with the turn of the head: a yaw of 0 gives 1, 20 gives 0.5, and 40 or more gives
        // 0.
        rate = std::max(0.0, 1 - std::fabs(yaw) / 40);
        facegeometry::appendLandmarks(leftEyes_, landmarks, kLeftEye);
        facegeometry::appendLandmarks(rightEyes_, landmarks, kRightEye);
        facegeometry::appendLandmarks(mouth_, landmarks, 84, 102);
        facegeometry::appendLandmarks(leftPts_, landmarks, 0, 15);
        // Runs downwards, so both sides hold 16 points and end next to the chin landmark, 16.
        facegeometry::appendLandmarks(rightPts_, landmarks, 32, 17);
        facegeometry::appendLandmarks(nose_, landmarks, kNose);
        chin_.push_back(landmarks[kChin]);
        boxes_.push_back(
            facegeometry::GetBoundingBox(std::span(landmarks.data(), facegeometry::kLandmarks), kBoxRatio));
        // Counts accepted faces only, so the lists have no gaps: if the second of three is
        // skipped, the third follows the first directly.
        ++count;
    }
    write("UNIFORM_FACESNUM", engine::Vec1(static_cast<float>(count)));
    // Without a face only the count is sent, and the other slots keep what they were last given.
    if (count == 0) return;
    write("UNIFORM_LEFT_EYES", leftEyes_);
    write("UNIFORM_RIGHT_EYES", rightEyes_);
    // This slot takes the mouth landmarks, while UNIFORM_MOUTH below takes the mouth strength.
    write("UNIFORM_MOUSE", mouth_);
    // Of the strengths, only this one and the narrowing of the face are reduced as the head turns.
    write("UNIFORM_FACECOEF", two(coefficient(TF_FACE) * rate));
    write("UNIFORM_EYE_LARGE", two(coefficient(TF_EYE)));
    write("UNIFORM_FACE_NARROW", two(coefficient(TF_NARROWFACE) * rate));
    write("UNIFORM_CHIN_LENG", one(coefficient(TF_LENGCHIN)));
    write("UNIFORM_NOSE_NARROW", one(coefficient(TF_THINNOSE)));
    write("UNIFORM_NOSE_LENG", one(coefficient(TF_LENGNOSE)));
    write("UNIFORM_CANTHUS_OPEN", two(coefficient(TF_OPENCANTHUS)));
    write("UNIFORM_CANTHUS_ANGLE", two(coefficient(TF_ANGLECANTHUS)));
    write("UNIFORM_EYE_DIS", one(coefficient(TF_EYEDIS)));
    write("UNIFORM_MOUTH", one(coefficient(TF_MOUTH)));
    write("UNIFORM_LINE_HAIR", one(coefficient(TF_HAIRLINE)));
    write("UNIFORM_NOSE_HUMP", one(coefficient(TF_HUMPNOSE)));
    write("UNIFORM_PHILTRUM_LENG", one(coefficient(TF_LENGPHILTRUM)));
    write("UNIFORM_LEFT_PTS", leftPts_);
    write("UNIFORM_RIGHT_PTS", rightPts_);
    write("UNIFORM_NOSE", nose_);
    write("UNIFORM_CHIN", chin_);
    write("UNIFORM_FACES_BOX", boxes_);
}

engine::Vec4 facelift::GetBoundingBox(const engine::Vec2Array& points, float ratio) {
    return facegeometry::GetBoundingBox(points, ratio);
}

int facelift::_UpdateEyesKeypoints(engine::Vec2& point, engine::Vec2 center, float radius) const {
    // Passing true counts a point exactly on the radius as handled, although its position stays
    // the same.
    return facegeometry::magnify(point, center, radius, aspect_ratio, true);
}

float facelift::GetDistance(engine::Vec2 a, engine::Vec2 b) {
    return facegeometry::GetDistance(a, b);
}

float facelift::GetVector2dLength(engine::Vec2 v) {
    return facegeometry::GetVector2dLength(v);
}

}  // namespace zarvoroot
