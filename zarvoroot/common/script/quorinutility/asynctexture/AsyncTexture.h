#pragma once
// Plays a numbered image sequence, optionally with alpha images of the same numbers, against the
// clock without reading an image file on the frame's thread: each update works out the frame due,
// requests it and the frame after it from the texture load service, and shows what has arrived.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/render/Texture.h"
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"
#include "zarvoroot/common/script/quorinutility/framepattern.h"

namespace zarvoroot {

class textureloader;

class AsyncTexture {
  public:
    static inline int MAX_FPS = 30;
    static constexpr int RGB_INDEX = 1;
    static constexpr int ALPHA_INDEX = 2;

    struct Frame {
        engine::Texture* rgb = nullptr;
        int64_t order = -1;
        engine::Texture* alpha = nullptr;
        bool playing = false;
    };

    static void SetMaxfps(int fps) { MAX_FPS = fps; }
    static bool Wait();
    static bool Clear();

    // Registers the player's insert function on g_servicecallbacks; requests go to g_textureloader
    // unless a front is given.
    explicit AsyncTexture(textureloader* loader = nullptr);
    ~AsyncTexture();
    AsyncTexture(const AsyncTexture&) = delete;
    AsyncTexture& operator=(const AsyncTexture&) = delete;

    // Counts the sequence's files; reads no image. False when none was found, or for an fps of 0 or
    // less or a path without one frame-number field (an ERROR line each).
    bool SequentialLoad(double fps, bool loop, int64_t beginid, const std::string& path,
                        const std::optional<std::string>& alpha_path = std::nullopt,
                        std::optional<int64_t> loopCount = std::nullopt);
    void SetKeepSource(bool keep) { keepsource = keep; }
    void UsingPremultiplyAlphaMode() { premul = true; }
    void AutoSkip() { autoskip = true; }
    // Keeps every received frame; throws "call this function after loaded!" before files were found.
    void TryKeepTexture();
    Frame Preloading() { return Update(0); }
    // A step that is not finite, or negative, is refused with an ERROR line: nothing changes, and the
    // frame shown so far is returned. The passes of a long step are counted at once, up to the largest
    // count.
    Frame Update(double dt);
    void ReStart();
    // Refused like a step when not finite or negative.
    void SetAccTime(double t);
    double GetTotalTime() const { return totalTime; }
    bool IsNewStart() const { return accTime == 0; }
    int64_t GetLoopCount() const { return curLoopCount; }
    void ResetLoopCount() { curLoopCount = 0; }
    // curLoopCount for a refused step.
    int64_t GetNextLoopCount(double dt) const;
    bool isPlaying() const { return playing; }
    // The current frame's colour image size, read now; (128, 128) when it cannot be loaded.
    engine::Vec2 GetSize() const;
    // The file of frame n, channel 1 (colour) or 2 (alpha).
    std::string FramePath(int64_t n, int channel) const;

    // The frame after p, wrapping to the first.
    int64_t NextOf(int64_t p) const;
    // Receives a texture from the load service.
    void textureinsert(int64_t frame, int channel, engine::Texture* texture);

    double accTime = 0, fixedtimespan = 0;
    bool autoskip = false;
    int64_t lastOrder = -1, currentOrder = -1, nextOrder = -1;
    bool isLoop = false, premul = false, keepsource = false;
    std::map<int64_t, std::array<engine::Texture*, 2>> textures;
    double totalTime = 0;
    int64_t texCnt = 0;
    bool keeptexture = false, isLoading = false, playing = false;
    double fps = 0;
    int64_t beginid = 0;
    int loadcount = 1;
    bool alpha = false;
    std::string rootPath, pathFormat, alphaRootPath, alphaPathFormat, wildcard;
    std::optional<int64_t> loopCount;
    int64_t curLoopCount = 0;
    CallbackAgent agent;
    int64_t callbackindex = 0;

  private:
    void Reset();
    double Advanced(double t, double dt) const;
    // The frame numbered `order`, with the textures shown now: the current frame's, or the last one's
    // while a request is outstanding.
    Frame Shown(int64_t order, bool stillPlaying) const;
    void Request(int64_t frame);
    textureloader* loader_;
    std::optional<framepattern::FramePattern> colour_, alphaPattern_;
    // Lets the registered insert function outlive the player harmlessly.
    std::shared_ptr<AsyncTexture*> self_ = std::make_shared<AsyncTexture*>(this);
};

}  // namespace zarvoroot
