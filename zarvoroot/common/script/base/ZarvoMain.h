#pragma once
// The main object: the one object the engine and the host call. It runs the frame loop (per-frame update,
// touch, frame-rate report), keeps the one-second timer registry and the registry of host-task callbacks,
// owns the main camera and drives the logic and render controllers that a game's entry module supplies.
// It publishes itself as g_callbackhandle for as long as it lives.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/AppInvoker.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/base/LogicControllerInterface.h"
#include "zarvoroot/common/script/base/RenderControllerInterface.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"

namespace zarvoroot {

class ZarvoMain {
  public:
    using LogicControllerCreator = std::function<std::shared_ptr<LogicControllerInterface>()>;
    using RenderControllerCreator = std::function<std::shared_ptr<RenderControllerInterface>()>;
    using TimerCallback = std::function<void(const std::any& args)>;
    // Completion of a host task: the success flag and the host's result text, which may be absent.
    using TaskCallback = std::function<void(bool is_success, const std::optional<std::string>& rststr)>;

    struct TimerEntry {
        double timespan = 0;  // interval in one-second ticks
        TimerCallback callback;
        double next_time = 0;  // ticks left before it fires
        std::any args;
    };
    struct TaskEntry {
        bool dwf = true;  // dropped after its first completion
        TaskCallback callback;
    };

    ZarvoMain();
    ~ZarvoMain();
    ZarvoMain(const ZarvoMain&) = delete;
    ZarvoMain& operator=(const ZarvoMain&) = delete;

    // Set by the entry module before Initialize.
    LogicControllerCreator logicControllerCreator;
    RenderControllerCreator renderControllerCreator;

    // Called by the engine.
    void Update();
    void OnTouch(const engine::TouchInfo& touchinfo);
    void OnResizeView(double x, double y, double width, double height);
    void OnTimeCallback();
    void Abort();

    // Called by the host.
    bool Initialize();
    bool OnData(const std::string& json);
    bool OnResume();
    bool OnPause();
    // True when a callback entry was found for the id.
    bool onAppTaskFinish(int64_t opid, bool is_success, const std::optional<std::string>& rststr);

    // Offered to the other modules.
    // Files a timer under `id` that fires on the next tick and then every `timespan` ticks;
    // an id already filed keeps its first registration.
    void registerTimerCallback(double timespan, const std::string& id, TimerCallback callback,
                               std::any args = {});
    void unregisterTimer(const std::string& id);
    // Registers OnTimeCallback with the engine's timer service at one second, once.
    void doRegisterToTimerSystem();
    void doUnregisterToTimerSystem();
    // Hands out the next operation id for a host task; the entry goes after its first completion
    // unless `dwf` is false.
    int64_t registerRenderCallback(TaskCallback callback, bool dwf = true);
    void unregisterRenderCallback(int64_t opid);

    // State, for the entry module, the runner and tests.
    engine::AgentHandle agent() const { return _Agent; }
    // The timer filed under `id`, or nullptr.
    const TimerEntry* timer(const std::string& id) const;
    size_t timerCount() const { return _time_callback.size(); }
    const std::map<int64_t, TaskEntry>& taskCallbacks() const { return _app_task_callback; }
    int64_t lastTaskId() const { return _app_task_callback_id; }
    bool registeredToTimerSystem() const { return _register_system; }
    bool timerPaused() const { return _timer_pause; }
    double beginTime() const { return begintime; }
    double cumulatedTime() const { return cumtime; }
    int64_t framesCounted() const { return fps; }
    const std::shared_ptr<LogicControllerInterface>& logicController() const { return logicController_; }
    const std::shared_ptr<RenderControllerInterface>& renderController() const { return renderController_; }
    CameraNode* mainCamera() const { return maincamera.get(); }
    const AppInvoker* appInvoker() const { return app_invoker ? &*app_invoker : nullptr; }

  private:
    // Frame time since the previous frame; reports the frame rate every 3 seconds of frames.
    double _TimeSpan();

    std::shared_ptr<LogicControllerInterface> logicController_;
    std::shared_ptr<RenderControllerInterface> renderController_;
    std::optional<AppInvoker> app_invoker;
    std::unique_ptr<CameraNode> maincamera;
    engine::AgentHandle _Agent = 0;
    // Entries are shared so that a tick can tell its entry from one filed anew under the same id.
    std::map<std::string, std::shared_ptr<TimerEntry>> _time_callback;
    bool _register_system = false;
    bool _timer_pause = true;
    std::map<int64_t, TaskEntry> _app_task_callback;
    int64_t _app_task_callback_id = 1;
    double begintime = 0;
    double cumtime = 0;
    int64_t fps = 0;
    bool running = false;
};

}  // namespace zarvoroot
