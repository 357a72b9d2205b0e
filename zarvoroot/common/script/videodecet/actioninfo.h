#pragma once
// One detected action of a person: a face action or a hand gesture, with its centre and rectangle in
// normalised device coordinates.
#include <optional>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/videodecet/VideoCoordinates.h"

namespace zarvoroot {

class actioninfo {
  public:
    explicit actioninfo(engine::Vec2 videosize) : size(videosize) {}

    // The trigger flag as the source reports it.
    void PushActionID(double id) { actionid = id; }
    void PushCenter(double px, double py) { center = pixelToNdc(px, py, size.x, size.y); }
    void PushRect(double left, double top, double right, double bottom) {
        rect = pixelRectToNdc(left, top, right, bottom, size.x, size.y);
    }

    double GetActionID() const { return actionid; }
    std::optional<engine::Vec2> GetCenter() const { return center; }
    std::optional<DetectRect> GetRect() const { return rect; }

    engine::Vec2 size;
    double actionid = 0;
    std::optional<engine::Vec2> center;
    std::optional<DetectRect> rect;
};

}  // namespace zarvoroot
