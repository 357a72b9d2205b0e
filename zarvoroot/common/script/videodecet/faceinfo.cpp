#include "zarvoroot/common/script/videodecet/faceinfo.h"

#include <algorithm>
#include <string>

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {
template <class T>
std::optional<T> element(const std::vector<T>& list, int id) {
    if (id < 0 || static_cast<size_t>(id) >= list.size()) return std::nullopt;
    return list[static_cast<size_t>(id)];
}
}  // namespace

faceinfo::faceinfo(engine::Vec2 videosize) : size(videosize) {}

void faceinfo::PushKeypoint(double px, double py) {
    PixelKeypoint.emplace_back(static_cast<float>(px), static_cast<float>(py));
    Keypoint.push_back(pixelToNdc(px, py, size.x, size.y));
}

void faceinfo::PushExtended(double px, double py) {
    Extended.push_back(pixelToNdc(px, py, size.x, size.y));
}

void faceinfo::PushRect(double left, double top, double right, double bottom) {
    rect = pixelRectToNdc(left, top, right, bottom, size.x, size.y);
}

void faceinfo::PushRotation(double pitch, double roll, double yaw) {
    picthrollyaw = engine::Vec3(static_cast<float>(pitch), static_cast<float>(roll), static_cast<float>(yaw));
}

void faceinfo::PushBlocking(double value) {
    blocking.push_back(static_cast<float>(value));
}

std::optional<engine::Vec2> faceinfo::GetKeypoint(int id) const {
    return element(Keypoint, id);
}

void faceinfo::UpdateKeypoints(const engine::Vec2Array& points) {
    const size_t n = std::min(points.size(), Keypoint.size());
    std::copy_n(points.begin(), n, Keypoint.begin());
    if (points.size() > Keypoint.size())
        LOG("faceinfo:UpdateKeypoints ignores " + std::to_string(points.size() - Keypoint.size()) +
            " points beyond " + std::to_string(Keypoint.size()) + " landmarks");
}

std::optional<engine::Vec2> faceinfo::GetExtended(int id) const {
    return element(Extended, id);
}

std::optional<float> faceinfo::GetBlocking(int id) const {
    return element(blocking, id);
}

engine::Vec2 faceinfo::toAbsoluteCoordinates(engine::Vec2 point) const {
    return ndcToPixel(point.x, point.y, size.x, size.y);
}

}  // namespace zarvoroot
