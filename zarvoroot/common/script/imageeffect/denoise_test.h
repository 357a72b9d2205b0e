#pragma once
// The effect entry frame: the main object of a camera effect, called by the engine and the host in
// place of the game's. It owns the main camera, the layered render queue, the face-effect module and the
// denoise effect, drives the platform's video detector and the module every frame while an effect
// package is loaded, toggles the denoise effect on touch and offers the service-callback registry. It
// publishes itself as g_callbackhandle for as long as it lives.
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/World.h"
#include "platform/host/effect/FaceEffectModule.h"
#include "zarvoroot/common/script/imageeffect/ServiceCallbackRegistry.h"
#include "zarvoroot/common/script/imageeffect/denoise.h"
#include "zarvoroot/common/script/quorinutility/asynctexture/textureloader.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"
#include "zarvoroot/common/script/quorinutility/renderqueue.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"
#include "zarvoroot/common/script/videodecet/faceseg.h"

namespace zarvoroot {

class denoise_test {
  public:
    // What the detector replays on Windows, and the package the Windows start loads.
    static constexpr const char* kSampleFolder = "comm:documents/noise/";
    static constexpr const char* kSamplePattern = "output%04d.png";
    static constexpr const char* kSamplePointFile = "point.txt";
    static constexpr const char* kSamplePackage = "docs:morvel/football/football.json";
    // Frame rate of the asynchronous texture sequences on phones.
    static constexpr int kPhoneSequenceFps = 15;
    // Accumulated seconds after which the frame rate is logged.
    static constexpr double kFpsReportSeconds = 5;

    // The module's load: switches the script compiler off on Android or under the profiler, sets up the
    // segmentation registry and publishes the frame.
    denoise_test();
    ~denoise_test();
    denoise_test(const denoise_test&) = delete;
    denoise_test& operator=(const denoise_test&) = delete;

    // Called by the host.
    bool Initialize();
    void AttachRenderTarget(int64_t fbo, int64_t texture);
    void SetVideoTexture(std::optional<engine::Vec2> size, std::optional<int64_t> video);
    // The module's load result, which becomes the loaded flag.
    bool MorvelLoadResource(const std::string& path);
    bool MorvelUnloadResource();

    // Called by the engine.
    void OnResizeView(double x, double y, double width, double height);
    void Update();
    void Ontime();
    void OnTouch(const engine::TouchInfo& touchinfo);
    void Abort();

    // The service-callback registry; only after Initialize.
    std::pair<CallbackAgent, int64_t> RegisterCallback(ServiceCallback func);
    std::any CallbackFunction(int64_t index, const ServiceArgs& args = {});

    // The steps the last Initialize ran, in order.
    const std::vector<std::string>& initializeOrder() const { return initializeOrder_; }

    // State, for the runner and tests.
    engine::AgentHandle agent() const { return _Agent; }
    bool loaded() const { return isloaded; }
    CameraNode* mainCamera() const { return maincamera.get(); }
    renderqueue* queue() const { return queue_.get(); }
    denoise* denoiseEffect() const { return denoise_.get(); }
    host::FaceEffectModule& module() { return module_; }
    basevideodetect* videoDetector() const { return videodetect; }
    faceseg& segmentation() { return faceseg_; }
    ServiceCallbackRegistry* serviceCallbacks() const { return servicecallbacks.get(); }
    engine::CameraTarget* renderTarget() const { return rendertarget; }
    engine::Texture* outputTexture() const { return outputtexture; }
    bool synchronousUpdate() const { return synchronousUpdate_; }
    double beginTime() const { return begintime; }
    double cumulatedTime() const { return cumtime; }
    int64_t framesCounted() const { return fps; }

  private:
    // Initialize's steps, named, in the order it runs them.
    struct Step {
        const char* name;
        void (denoise_test::*run)();
    };
    static const std::array<Step, 15> kSteps;

    void stepCoroutinesOn();
    void stepNotLoaded();
    void stepScriptCollector();
    void stepServiceCallbacks();
    void stepTextureLoader();
    void stepMainCamera();
    void stepRenderQueue();
    void stepVideoDetector();
    void stepFaceEffectModule();
    void stepPackageOrFrameCap();
    void stepDenoise();
    void stepUpdateCallback();
    void stepTouchCallback();
    void stepTiming();
    void stepDone();

    // Frame time since the last timing step; logs the frame rate after more than 5 accumulated seconds.
    double Timespan();
    // Update and Ontime.
    void frameStep();

    engine::World& world_;
    engine::AgentHandle _Agent = 0;
    faceseg faceseg_;
    std::unique_ptr<ServiceCallbackRegistry> servicecallbacks;
    std::unique_ptr<textureloader> textureloader_;
    std::unique_ptr<CameraNode> maincamera;
    std::unique_ptr<renderqueue> queue_;
    host::FaceEffectModule module_;
    std::unique_ptr<denoise> denoise_;
    basevideodetect* videodetect = nullptr;
    // The detector selection was asked, so that the frame's end lets the next frame choose again.
    bool detectorChosen_ = false;
    engine::CameraTarget* rendertarget = nullptr;
    engine::Texture* outputtexture = nullptr;
    bool isloaded = false;
    bool synchronousUpdate_ = false;
    double begintime = 0;
    double cumtime = 0;
    int64_t fps = 0;
    std::vector<std::string> initializeOrder_;
};

}  // namespace zarvoroot
