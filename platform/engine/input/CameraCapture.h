#pragma once
// The engine's camera capture: the machine's camera devices, fed with recorded frames by a test or the
// runner, and the capture object that opens one of them and reads its frames.
#include <deque>
#include <map>

#include "platform/engine/render/ImageStream.h"
#include "platform/math/Math.h"

namespace engine {

class CameraDevices {
  public:
    // A device that can be opened; frames queued for it arrive one per read.
    void connect(int device) { devices_[device]; }
    bool connected(int device) const { return devices_.count(device) != 0; }
    void pushFrame(int device, ImageStreamPtr frame) { devices_[device].push_back(std::move(frame)); }
    // The next frame of the device, taken off its queue; nothing when none is waiting.
    ImageStreamPtr take(int device);
    bool waiting(int device) const;
    int opens() const { return opens_; }
    void countOpen() { ++opens_; }

  private:
    std::map<int, std::deque<ImageStreamPtr>> devices_;
    int opens_ = 0;
};

class CameraCapture {
  public:
    explicit CameraCapture(CameraDevices& devices) : devices_(devices) {}

    // Opens the device at that resolution; true when it is open.
    bool open(int device, Vec2 resolution);
    bool isOpen() const { return open_; }
    bool hasNewFrame() const { return open_ && devices_.waiting(device_); }
    // The next frame, or the last one read when no new frame is there.
    ImageStreamPtr readFrame();
    const Vec2& resolution() const { return resolution_; }

  private:
    CameraDevices& devices_;
    int device_ = -1;
    bool open_ = false;
    Vec2 resolution_{0.0f};
    ImageStreamPtr last_;
};

}  // namespace engine
