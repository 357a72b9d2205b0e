/*
 * Runs a fixed table of start-up steps, then advances the video detector and the effect module on
 * each engine tick while a package is loaded. Each step leaves behind what later ones use: the
 * camera comes before the queue built on it, and the queue before the denoise effect. Loading and
 * unloading set one flag, which the frame step tests before it does any work. Global pointers to
 * the frame's own objects are published along the way and withdrawn in the destructor.
 */
#include "zarvoroot/common/script/imageeffect/denoise_test.h"

#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/quorinutility/asynctexture/AsyncTexture.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectTreeProgram.h"
#include "zarvoroot/common/script/quorinutility/posteffect/posteffects.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/videodecet.h"
#include "zarvoroot/common/script/zarvodebug.h"

namespace zarvoroot {

// The order matters: the render queue and module steps dereference the camera, and the denoise
// step dereferences the queue. The size is fixed at 15, so a row removed without lowering it would
// leave a null entry that Initialize would still try to run.
const std::array<denoise_test::Step, 15> denoise_test::kSteps = {{
    {"coroutines on", &denoise_test::stepCoroutinesOn},
    {"not loaded", &denoise_test::stepNotLoaded},
    {"script collector", &denoise_test::stepScriptCollector},
    {"service callbacks", &denoise_test::stepServiceCallbacks},
    {"texture loader", &denoise_test::stepTextureLoader},
    {"main camera", &denoise_test::stepMainCamera},
    {"render queue", &denoise_test::stepRenderQueue},
    {"video detector", &denoise_test::stepVideoDetector},
    {"face effect module", &denoise_test::stepFaceEffectModule},
    {"package or frame cap", &denoise_test::stepPackageOrFrameCap},
    {"denoise effect", &denoise_test::stepDenoise},
    {"update callback", &denoise_test::stepUpdateCallback},
    {"touch callback", &denoise_test::stepTouchCallback},
    {"timing", &denoise_test::stepTiming},
    {"done", &denoise_test::stepDone},
}};

denoise_test::denoise_test() : world_(engine::World::current()), _Agent(world_.newAgent()) {
    if (world_.platform() == engine::Platform::Android || _PROFILER) {
        world_.scriptRuntime().switchJitOff();
        LOG("jit off and flushed");
    }
    faceseg_.RegisterAllSeg();
    g_faceseg = &faceseg_;
    behavior::installEffectTrees(module_);
    // The post-effect scripts a package may list.
    posteffects::RegisterAll(world_.renderer());
    g_callbackhandle = this;
}

denoise_test::~denoise_test() {
    // Each global is cleared only while it still points at this frame's object, so a frame that
    // has since published its own keeps it.
    if (g_callbackhandle.effect() == this) g_callbackhandle = nullptr;
    // The registered callbacks capture this, so they go before anything they use is torn down.
    world_.unregisterUpdate(_Agent, "Update");
    world_.unregisterTouch(_Agent, "OnTouch");
    // The detector holds nodes, a sequence player and callbacks into what the frame owns.
    if (detectorChosen_) videodecet::Release();
    // Emptied by hand while the queue and the camera still exist; the members themselves are
    // destroyed afterwards in reverse order of declaration, denoise_ before queue_ and queue_
    // before maincamera.
    module_.ReleaseResource();
    if (g_detectorlayers == queue_.get()) g_detectorlayers = nullptr;
    if (g_textureloader == textureloader_.get()) g_textureloader = nullptr;
    if (g_servicecallbacks == servicecallbacks.get()) g_servicecallbacks = nullptr;
    if (g_faceseg == &faceseg_) g_faceseg = nullptr;
}

bool denoise_test::Initialize() {
    // A repeated call lists its own steps, not those of the run before.
    initializeOrder_.clear();
    for (const Step& step : kSteps) {
        // The name is recorded before the step runs, so if a step throws, the last entry tells
        // which one.
        initializeOrder_.emplace_back(step.name);
        (this->*step.run)();
    }
    return true;
}

void denoise_test::stepCoroutinesOn() {
    _COROUTINES_ON();
}

void denoise_test::stepNotLoaded() {
    isloaded = false;
}

void denoise_test::stepScriptCollector() {
    if (world_.platform() != engine::Platform::IOS) return;
    world_.scriptRuntime().setGcPause(100);
    world_.scriptRuntime().setGcStepMultiplier(2000);
}

void denoise_test::stepServiceCallbacks() {
    servicecallbacks = std::make_unique<ServiceCallbackRegistry>(_Agent);
    servicecallbacks->Initialize();
    g_servicecallbacks = servicecallbacks.get();
}

void denoise_test::stepTextureLoader() {
    textureloader_ = std::make_unique<textureloader>();
    textureloader_->Initialize();
    g_textureloader = textureloader_.get();
}

void denoise_test::stepMainCamera() {
    maincamera = std::make_unique<CameraNode>();
    maincamera->CreateRealCameraProjection(0.1f, 10.0f);
    // The eye sits at the origin and looks down -z with +y up. With the range 0.1 to 10 set above,
    // something at z = -5 is within reach and something at z = -20 is not.
    maincamera->LookAt({0, 0, 0}, {0, 0, -1}, {0, 1, 0});
    maincamera->Recalculate();
    maincamera->Activate();
    world_.setMainCamera(maincamera->GetNode());
}

void denoise_test::stepRenderQueue() {
    queue_ = std::make_unique<renderqueue>();
    queue_->Initialize(*maincamera);
    g_detectorlayers = queue_.get();
}

void denoise_test::stepVideoDetector() {
    videodetect = videodecet::Require("videodecet");
    // Set even when no detector came back, so the destructor resets the selection in that case
    // too.
    detectorChosen_ = true;
    if (videodetect) videodetect->Initialize(kSampleFolder, kSamplePattern, kSamplePointFile);
}

void denoise_test::stepFaceEffectModule() {
    module_.Initialize(maincamera->GetNode());
}

void denoise_test::stepPackageOrFrameCap() {
    // Everything but Windows stops here with no package loaded; isloaded then stays false until
    // the host calls MorvelLoadResource.
    if (world_.platform() != engine::Platform::Windows) {
        AsyncTexture::SetMaxfps(kPhoneSequenceFps);
        return;
    }
    // The sample is only there for trying the frame out: a package folder without it fails nothing.
    if (world_.files().exists(kSamplePackage)) MorvelLoadResource(kSamplePackage);
}

void denoise_test::stepDenoise() {
    denoise_ = std::make_unique<denoise>();
    denoise_->Initialize(*queue_);
}

void denoise_test::stepUpdateCallback() {
    // Both conditions are needed: a debug run on Windows is synchronous, while a phone under the
    // profiler is still asynchronous.
    synchronousUpdate_ = world_.platform() == engine::Platform::Windows && (_PROFILER || _DEBUG);
    LOG(synchronousUpdate_ ? "AddSynchronizeUpdateCallback" : "AddAsynchronousUpdateCallback");
    world_.registerUpdate(
        _Agent, "Update", [this] { Update(); }, synchronousUpdate_);
}

void denoise_test::stepTouchCallback() {
    world_.registerTouch(_Agent, "OnTouch", [this](const engine::TouchInfo& t) { OnTouch(t); });
}

void denoise_test::stepTiming() {
    // Read near the end of the start-up, so the time spent in the earlier steps is not counted as
    // part of the first frame.
    begintime = world_.clock();
    cumtime = 0;
    fps = 0;
}

void denoise_test::stepDone() {
    LOG("initialize done");
    _PROFILER_START();
    _COROUTINES_OFF();
}

void denoise_test::OnResizeView(double /*x*/, double /*y*/, double width, double height) {
    // Sizes are cut to whole pixels, not rounded: 1279.9 becomes 1279. The origin is ignored.
    module_.OnResizeView(static_cast<int>(width), static_cast<int>(height));
}

void denoise_test::AttachRenderTarget(int64_t fbo, int64_t texture) {
    LOG("platform android, fbo:" + std::to_string(fbo));
    const engine::Vec2 resolution = world_.windowSize();
    // Wraps the framebuffer and texture the host already has, at the window size of this moment.
    // The frame keeps plain pointers to the result and does not release them.
    rendertarget =
        world_.hostFramebuffers().wrap(fbo, texture, {.size = resolution, .clearColor = {0, 1, 1, 1}});
    outputtexture = rendertarget->colorTexture();
    if (maincamera) maincamera->AttachRenderTarget(rendertarget);
}

void denoise_test::SetVideoTexture(std::optional<engine::Vec2> size, std::optional<int64_t> video) {
    if (videodetect) videodetect->SetTexture(size, video);
}

bool denoise_test::MorvelLoadResource(const std::string& path) {
    _COROUTINES_ON();
    // The result overwrites the flag, so a failed load also stops the frames of a package loaded
    // earlier.
    isloaded = module_.LoadConfig(path);
    world_.collectGarbage();
    _COROUTINES_OFF();
    return isloaded;
}

bool denoise_test::MorvelUnloadResource() {
    _COROUTINES_ON();
    // Lowered before the release, so the frame step no longer drives the module once its resources
    // start to go.
    isloaded = false;
    module_.ReleaseResource();
    if (queue_) queue_->Clear();
    world_.collectGarbage();
    _COROUTINES_OFF();
    return true;
}

double denoise_test::Timespan() {
    const double now = world_.clock();
    const double def = now - begintime;
    begintime = now;
    cumtime += def;
    fps += 1;
    // Time and frame count restart together, so each report covers its own window. At 0.5 s a
    // frame, ten frames sum to exactly 5 and log nothing; the eleventh makes 5.5 and logs 11 / 5.5
    // = 2.
    if (cumtime > kFpsReportSeconds) {
        const double rate = static_cast<double>(fps) / cumtime;
        fps = 0;
        cumtime = 0;
        LOG("logic fps " + numberText(rate));
    }
    return def;
}

void denoise_test::frameStep() {
    _COROUTINES_ON();
    // Without a package the clock is not read either, so idle ticks do not enter the frame rate
    // count.
    if (isloaded) {
        const double def = Timespan();
        // The detector goes first, so the module runs after it has advanced by the same time step.
        if (videodetect) videodetect->Update(def);
        module_.Update(def, maincamera ? maincamera->GetNode() : nullptr);
        _PROFILER_UPDATE();
    }
    _COROUTINES_OFF();
}

void denoise_test::Update() {
    frameStep();
}

void denoise_test::Ontime() {
    frameStep();
}

void denoise_test::OnTouch(const engine::TouchInfo& touchinfo) {
    _COROUTINES_ON();
    // Every press in the event flips the effect, so two fingers landing together leave it as it
    // was. Moves and releases do nothing.
    for (const auto& point : touchinfo.points)
        if (point.type == engine::TouchType::Press && denoise_) denoise_->Switch();
    _COROUTINES_OFF();
}

void denoise_test::Abort() {
    // Unregistered first, so no further update is requested while the application shuts down.
    world_.unregisterUpdate(_Agent, "Update");
    world_.abortApplication();
}

std::pair<CallbackAgent, int64_t> denoise_test::RegisterCallback(ServiceCallback func) {
    // The registry exists only from its start-up step on; before that the caller gets a default
    // agent and index 0.
    if (!servicecallbacks) {
        ERROR("RegisterCallback before Initialize");
        return {CallbackAgent{}, 0};
    }
    return servicecallbacks->RegisterCallback(std::move(func));
}

std::any denoise_test::CallbackFunction(int64_t index, const ServiceArgs& args) {
    if (!servicecallbacks) {
        ERROR("CallbackFunction before Initialize");
        // An empty std::any: a caller that casts it by value without checking has_value gets
        // std::bad_any_cast.
        return {};
    }
    return servicecallbacks->CallbackFunction(index, args);
}

}  // namespace zarvoroot
