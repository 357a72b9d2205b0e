/*
 * Provides stateless helpers for collecting landmarks, boxing them and moving single points.
 * Distances that decide whether a point is in reach are taken after stretching y, while the
 * movement itself is applied to the unstretched coordinates. Landmark numbers are used as indices
 * directly, so the caller must make sure that the list is long enough.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/FaceGeometry.h"

#include <algorithm>
#include <cmath>

namespace zarvoroot::facegeometry {

namespace {

engine::Vec2 stretched(engine::Vec2 p, float aspect) {
    return {p.x, p.y * aspect};
}

}  // namespace

float GetDistance(engine::Vec2 a, engine::Vec2 b) {
    return GetVector2dLength(a - b);
}

float GetVector2dLength(engine::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

void appendLandmarks(engine::Vec2Array& list, const engine::Vec2Array& landmarks,
                     std::span<const int> numbers) {
    for (int n : numbers) list.push_back(landmarks[static_cast<size_t>(n)]);
}

void appendLandmarks(engine::Vec2Array& list, const engine::Vec2Array& landmarks, int from, int to) {
    // The direction follows from the two ends: 32 to 17 runs downwards and appends 16 points.
    // Equal ends append one.
    const int step = from <= to ? 1 : -1;
    for (int n = from; n != to + step; n += step) list.push_back(landmarks[static_cast<size_t>(n)]);
}

engine::Vec4 GetBoundingBox(std::span<const engine::Vec2> points, float ratio) {
    float minx = 1, maxx = -1, miny = 1, maxy = -1;
    for (const engine::Vec2& p : points) {
        minx = std::min(minx, p.x);
        maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
    }
    // With x from 0.2 to 0.6 and a ratio of 0.1, w is 0.4 and the sides become 0.16 and 0.64.
    const float w = maxx - minx, h = maxy - miny;
    return {minx - ratio * w, maxx + ratio * w, miny - ratio * h, maxy + ratio * h};
}

int magnify(engine::Vec2& point, engine::Vec2 center, float radius, float aspect, bool atRadius) {
    // Guards the division below; the negated form also turns away a NaN radius.
    if (!(radius > 0)) return 0;
    const float r = GetDistance(stretched(point, aspect), stretched(center, aspect));
    if (r > radius || (!atRadius && r == radius)) return 0;
    const float t = r / radius - 1;
    // The factor is 1.5 at the centre, 1.125 at half the radius and 1 on the radius, so the effect
    // fades out without a jump. A point exactly on the radius keeps its place even when it is
    // counted.
    const float factor = 1 + 0.5f * t * t;
    point = center + factor * (point - center);
    return 1;
}

int push(engine::Vec2& point, engine::Vec2 source, engine::Vec2 target, float radius, float delta,
         float aspect) {
    const float r = GetDistance(stretched(point, aspect), stretched(source, aspect));
    if (!(r < radius)) return 0;
    const float length = GetDistance(source, target);
    // Without a distance there is no direction, and the division below would be by zero.
    if (length == 0) return 0;
    const engine::Vec2 direction = (source - target) / length;
    const float d = radius * radius - r * r;
    const float e = (r - delta) * (r - delta);
    // With radius 1, r = 0 and delta 0.5, d is 1 and e is 0.25, so the weight is 0.8 squared =
    // 0.64 and the point moves 0.32 towards the target.
    const float weight = (d / (d + e)) * (d / (d + e));
    point -= weight * delta * direction;
    return 1;
}

float eyeRadius(const engine::Vec2Array& landmarks, int center, std::initializer_list<int> ring,
                float aspect) {
    const engine::Vec2 c = stretched(landmarks[static_cast<size_t>(center)], aspect);
    // An empty ring leaves 0, a radius for which magnify moves nothing.
    float radius = 0;
    for (int n : ring)
        radius = std::max(radius, GetDistance(stretched(landmarks[static_cast<size_t>(n)], aspect), c));
    return radius;
}

}  // namespace zarvoroot::facegeometry
