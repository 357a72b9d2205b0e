#pragma once
// What the three service shells share: the type, the initialised flag, the mark, the pending-frame flag
// and the frame size of the initialisation. A shell runs its service at most once per new frame.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/render/ImageStream.h"
#include "platform/engine/render/StreamTexture.h"
#include "platform/math/Math.h"

namespace host {
class MachineLearning;
}

namespace zarvoroot {

class SegShell {
  public:
    SegShell();
    virtual ~SegShell() = default;

    virtual void SetType(int t) { type = t; }
    // Initialises the service for frames of w x h pixels.
    virtual void Init(int w, int h) = 0;
    void startNewUpdate() { newupd = true; }
    void SetCnnSegMark(bool mark) { cnnSegMark = mark; }
    virtual void OnResizeView(int w, int h) = 0;
    // Initialised, and in the world that is current now: a shell set up in a world that has gone is not.
    bool IsInit() const { return cnnsegInit && inCurrentWorld(); }

    int type = 0;
    bool cnnsegInit = false;
    bool cnnSegMark = false;
    bool newupd = false;
    int w = 0, h = 0;

  protected:
    // Whether the service is to run now.
    bool due() const { return newupd && cnnSegMark && IsInit(); }
    // Makes the current world the shell's own; true when it was another one (or none), whose service
    // the shell then must not touch again.
    bool takeCurrentWorld();
    // The current world's services; nothing without a world.
    static host::MachineLearning* services();
    // A frame of no width or height is not initialised for.
    static bool drawable(int w, int h, const char* who);
    // The full path of a scheme path, or the path itself when it does not resolve.
    static std::string fullPath(std::string_view path);
    // A created mask texture over the stream: writable, clamped to the edge, linearly filtered.
    static std::shared_ptr<engine::StreamTexture> maskTexture(engine::ImageStreamPtr stream);
    // The pixel landmarks of every face the detector of the process found.
    static engine::Vec2Array detectorLandmarks();

  private:
    bool inCurrentWorld() const;
    // The serial of the world the shell was made or last set up in; 0 for none.
    uint64_t world_ = 0;
};

}  // namespace zarvoroot
