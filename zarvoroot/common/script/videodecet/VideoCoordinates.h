#pragma once
// Pixels of a video frame (origin top-left, y down) and normalised device coordinates (-1..1, y up).
#include "platform/math/Math.h"

namespace zarvoroot {

// A rectangle as four numbers in the order the sources give them.
struct DetectRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

inline engine::Vec2 pixelToNdc(double px, double py, double w, double h) {
    return {static_cast<float>(px / w * 2 - 1), static_cast<float>(1 - py / h * 2)};
}

inline engine::Vec2 ndcToPixel(double x, double y, double w, double h) {
    return {static_cast<float>((x + 1) * w / 2), static_cast<float>((1 - y) * h / 2)};
}

inline DetectRect pixelRectToNdc(double left, double top, double right, double bottom, double w, double h) {
    const engine::Vec2 a = pixelToNdc(left, top, w, h);
    const engine::Vec2 b = pixelToNdc(right, bottom, w, h);
    return {a.x, a.y, b.x, b.y};
}

}  // namespace zarvoroot
