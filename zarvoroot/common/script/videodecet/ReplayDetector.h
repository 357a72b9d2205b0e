#pragma once
// What the three replay detectors share: a recording played as the video by a sequence animation at 30
// frames a second, the frame number handled last, the new-frame callbacks and the debug point renderers.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/services/Service.h"
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"
#include "zarvoroot/common/script/quorinutility/SequenceAnimation.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PointNode.h"
#include "zarvoroot/common/script/videodecet/ParsedLine.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace zarvoroot {

class ReplayDetector : public basevideodetect {
  public:
    // The recording plays at this rate, looping from begin id 1.
    static constexpr double kFps = 30;

    void AddNewframeCallback(const NewFrameCallback& func) override { newframecallback.add(func); }
    // The colour picture the video shows now; nothing before the first update.
    engine::SlotTexture GetVideoTexture() override;
    void ActiveActions(const std::vector<uint32_t>& actions) override;

    std::unique_ptr<SequenceAnimation> animation;
    std::vector<std::unique_ptr<PointNode>> pointrenders;
    FrameCallbackList newframecallback;
    int64_t frameindex = 0;
    std::unique_ptr<engine::Service<PointFileParser>> paserservice;

  protected:
    explicit ReplayDetector(bool weakCallbacks) : newframecallback(weakCallbacks) {}
    // Steps 1 to 4 of every replay detector's start: the callbacks, the colour slot, the video in the
    // first layer (or the one over it) and the recording playing.
    void startReplay(const std::string& imagedoc, const std::string& imagefile, bool firstLayer,
                     bool keepSource);
    // Advances the video; true when it shows another frame number than the one handled last, which
    // becomes frameindex.
    bool nextFrame(double def);
    // The pixel size of the colour picture shown now: the empty image's 4 by 1 until a frame arrives.
    engine::Vec2 shownSize() const;
    // The pixels kept from the colour picture shown now, as an image stream; nothing when the pictures
    // keep no source.
    engine::ImageStreamPtr shownStream();
    // Makes the parser service of that module and has it parse the point file in its worker context;
    // each line reaches `receive` in the frame's context through the effect frame's service-callback
    // registry, never after this detector is gone.
    template <class... Line>
    void startParser(const std::string& module, std::type_identity_t<std::function<void(Line...)>> receive,
                     std::function<void(const CallbackAgent&, int64_t)> parse) {
        std::weak_ptr<char> alive = alive_;
        auto guarded = [alive, receive = std::move(receive)](Line... line) {
            if (alive.lock()) receive(std::move(line)...);
            return true;
        };
        startParserService(module, serviceCallback(std::function<bool(Line...)>(std::move(guarded))),
                           std::move(parse));
    }
    // Entry n - 1 of a list of frames' data, for frame n; nullptr when it has not arrived.
    template <class T>
    static T* frameEntry(std::vector<T>& frames, int64_t n) {
        return n >= 1 && static_cast<size_t>(n) <= frames.size() ? &frames[static_cast<size_t>(n) - 1]
                                                                 : nullptr;
    }
    // The full path of the point file: the recording's folder followed directly by the file's name.
    // Nothing, logged, for a path that does not resolve inside its scheme's folder.
    static std::optional<std::string> pointFilePath(const std::string& imagedoc,
                                                    const std::string& pointfile);

  private:
    void startParserService(const std::string& module, ServiceCallback receiver,
                            std::function<void(const CallbackAgent&, int64_t)> parse);
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    // The last source shown and its image stream, converted once per picture.
    std::shared_ptr<const engine::TextureStream> source_;
    engine::ImageStreamPtr sourceStream_;
};

}  // namespace zarvoroot
