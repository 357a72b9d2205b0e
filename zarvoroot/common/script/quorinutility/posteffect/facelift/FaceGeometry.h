#pragma once
// The plane geometry of face reshaping over landmarks in normalised device coordinates: distances, the
// widened face box, and the local magnification and push that move landmarks, measured with y stretched
// by the view's aspect ratio (height / width) so that distances follow screen proportions.
#include <initializer_list>
#include <span>

#include "platform/math/Math.h"

namespace zarvoroot::facegeometry {

// The most faces face reshaping handles, and the landmarks each must have.
inline constexpr int kMaxFaces = 3;
inline constexpr size_t kLandmarks = 106;

float GetDistance(engine::Vec2 a, engine::Vec2 b);
float GetVector2dLength(engine::Vec2 v);
inline engine::Vec2 arrayToVec2(engine::Vec2 point) {
    return point;
}

// Appends the landmarks of those numbers, in order; or of the numbers from..to, either way, both included.
void appendLandmarks(engine::Vec2Array& list, const engine::Vec2Array& landmarks,
                     std::span<const int> numbers);
void appendLandmarks(engine::Vec2Array& list, const engine::Vec2Array& landmarks, int from, int to);

// (min x, max x, min y, max y) of the points, the running extremes starting at 1 and -1, each side then
// widened by ratio times the extent.
engine::Vec4 GetBoundingBox(std::span<const engine::Vec2> points, float ratio);

// Moves a point within the radius of the centre outward by up to half its distance again, in place: 1
// when it moved, 0 when it lies outside (or, unless `atRadius`, exactly on) the radius.
int magnify(engine::Vec2& point, engine::Vec2 center, float radius, float aspect, bool atRadius);
// Pulls a point within the radius of the source by up to delta along the direction from the source to
// the target, in place: 1 when it moved; 0 when it lies outside, or source and target coincide.
int push(engine::Vec2& point, engine::Vec2 source, engine::Vec2 target, float radius, float delta,
         float aspect);

// The largest stretched distance from the landmark `center` to the landmarks of the ring.
float eyeRadius(const engine::Vec2Array& landmarks, int center, std::initializer_list<int> ring,
                float aspect);

}  // namespace zarvoroot::facegeometry
