#pragma once
// One detected face of a video frame: landmarks, extra landmarks, occlusion values, rectangle and pose
// angles. Sources push pixels; the record keeps normalised device coordinates for its consumers.
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/videodecet/VideoCoordinates.h"

namespace zarvoroot {

class faceinfo {
  public:
    explicit faceinfo(engine::Vec2 videosize);

    void PushKeypoint(double px, double py);
    void PushExtended(double px, double py);
    void PushRect(double left, double top, double right, double bottom);
    void PushRotation(double pitch, double roll, double yaw);
    void PushBlocking(double value);

    // {pitch, roll, yaw} in degrees.
    std::optional<engine::Vec3> GetRotation() const { return picthrollyaw; }
    std::optional<DetectRect> GetRect() const { return rect; }
    // Landmark number id, counted from 0.
    std::optional<engine::Vec2> GetKeypoint(int id) const;
    // The lists themselves: a change made through them is a change of the record.
    engine::Vec2Array& GetKeypointArray() { return Keypoint; }
    engine::Vec2Array& GetPixelKeypointArray() { return PixelKeypoint; }
    // Landmark i takes point i; landmarks beyond the given points stay. Points beyond the landmarks are
    // ignored with a log line.
    void UpdateKeypoints(const engine::Vec2Array& points);
    std::optional<engine::Vec2> GetExtended(int id) const;
    std::optional<float> GetBlocking(int id) const;
    engine::Vec2Array& GetExtendedArray() { return Extended; }
    std::vector<float>& GetBlockingArray() { return blocking; }
    // The pixel coordinates of a normalised point.
    engine::Vec2 toAbsoluteCoordinates(engine::Vec2 point) const;

    const engine::Vec2& videoSize() const { return size; }

    engine::Vec2 size;
    engine::Vec2Array Keypoint;
    engine::Vec2Array PixelKeypoint;
    engine::Vec2Array Extended;
    std::vector<float> blocking;
    std::optional<DetectRect> rect;
    std::optional<engine::Vec3> picthrollyaw;
};

}  // namespace zarvoroot
