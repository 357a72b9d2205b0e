/*
 * Frames wait in a queue per device; a capture moves them out one by one and keeps the latest to
 * repeat when the queue is empty.
 */
#include "platform/engine/input/CameraCapture.h"

namespace engine {

ImageStreamPtr CameraDevices::take(int device) {
    auto it = devices_.find(device);
    if (it == devices_.end() || it->second.empty()) return nullptr;
    ImageStreamPtr frame = std::move(it->second.front());
    it->second.pop_front();
    return frame;
}

bool CameraDevices::waiting(int device) const {
    auto it = devices_.find(device);
    return it != devices_.end() && !it->second.empty();
}

bool CameraCapture::open(int device, Vec2 resolution) {
    devices_.countOpen();
    device_ = device;
    resolution_ = resolution;
    open_ = devices_.connected(device);
    return open_;
}

ImageStreamPtr CameraCapture::readFrame() {
    if (!open_) return nullptr;
    // The last frame is replaced only by a real one, so before the first arrives the result is
    // null.
    if (ImageStreamPtr frame = devices_.take(device_)) last_ = std::move(frame);
    return last_;
}

}  // namespace engine
