/*
 * Drives a game from engine and host callbacks. Initialize builds the camera and both controllers,
 * then tells the host; OnResizeView sets the scale, lets the render controller build its screen
 * and reports the surface. Each Update measures the frame time and passes it to the logic
 * controller before the render controller. Timers and task callbacks live in two maps that a
 * running callback may change, so both dispatchers hold on to what they call. A pause marks the
 * clock with -1 until the next frame or OnResume restarts it.
 */
#include "zarvoroot/common/script/base/ZarvoMain.h"

#include <vector>

#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/zarvodebug.h"

namespace zarvoroot {

namespace {

const char* boolText(bool b) {
    return b ? "true" : "false";
}

}  // namespace

ZarvoMain::ZarvoMain() {
    zarvodebug::startDebugger();
    if (auto* w = engine::World::currentOrNull()) _Agent = w->newAgent();
    g_callbackhandle = this;
}

ZarvoMain::~ZarvoMain() {
    // A main object made later may have taken the handle over; that one must stay published.
    if (g_callbackhandle == this) g_callbackhandle = nullptr;
    if (auto* w = engine::World::currentOrNull(); w && _Agent) {
        // The registered lambdas capture this, so they have to go before the object does.
        w->unregisterUpdate(_Agent, "Update");
        w->unregisterTouch(_Agent, "OnTouch");
        w->unregisterTimer(_Agent, "OnTimeCallback");
    }
}

bool ZarvoMain::Initialize() {
    auto& world = engine::World::current();
    if (!_Agent) _Agent = world.newAgent();
    _COROUTINES_ON();
    debug_log("initialize begin @time-%d", world.wallClockSeconds());

    _time_callback.clear();
    _register_system = false;
    // Starts as paused, so OnPause leaves the engine's timers alone until an OnResume has started
    // them.
    _timer_pause = true;

    _app_task_callback.clear();
    _app_task_callback_id = 1;

    begintime = world.clock();
    cumtime = 0;
    fps = 0;

    maincamera = std::make_unique<CameraNode>();
    maincamera->CreateRealCameraProjection(0.01f, 10.0f);
    maincamera->LookAt({0, 0, 1}, {0, 0, 0}, {0, 1, 0});
    maincamera->Recalculate();
    maincamera->Activate();
    world.setMainCamera(maincamera->GetNode());

    world.registerUpdate(
        _Agent, "Update", [this] { Update(); }, true);
    world.registerTouch(_Agent, "OnTouch", [this](const engine::TouchInfo& t) { OnTouch(t); });
    world.setActionAccuracy(0.001);
    world.setDynamicBatching(true);

    running = false;

    // A missing creator is reported but does not stop the start: the controller stays null, and
    // the methods below test for that.
    logicController_ = nullptr;
    renderController_ = nullptr;
    if (logicControllerCreator)
        logicController_ = logicControllerCreator();
    else
        ERROR("main object: no logic controller creator");
    if (renderControllerCreator)
        renderController_ = renderControllerCreator();
    else
        ERROR("main object: no render controller creator");

    _PROFILER_START();

    if (logicController_) logicController_->Initialize();
    if (renderController_) renderController_->Preload();

    // Made only now, so the host hears of the finished start after both controllers have been set
    // up.
    app_invoker.emplace();
    app_invoker->initFinished("{}");

    debug_log("initialize done @time-%d", world.wallClockSeconds());
    _COROUTINES_OFF();
    return true;
}

void ZarvoMain::OnResizeView(double /*x*/, double /*y*/, double width, double height) {
    debug_log("OnResizeView w:%s h:%s", width, height);
    // Written as a negation so that a NaN size is turned away along with zero and negative ones.
    if (!(width > 0 && height > 0)) return;
    baseConstants().updateWindowSize(width, height);
    debug_log("OnResizeView update global scale to:%s", baseConstants().globalscale);
    if (renderController_) renderController_->OnWindowCreated();
    debug_log("render controller initialize finish");
    // Comes last because a host may answer inside this call with data for the logic controller, as
    // FakeGameApp does; by then the scale and the screen exist.
    if (app_invoker) app_invoker->surfaceUpdated();
}

double ZarvoMain::_TimeSpan() {
    double now = engine::World::current().clock();
    // A frame between pause and resume: the clock restarts here instead of counting the paused time,
    // and the frame, which has no time of its own, is left out of the rate.
    const bool counted = begintime >= 0;
    const double def = counted ? now - begintime : 0;
    begintime = now;
    if (!counted) return def;
    cumtime += def;
    fps += 1;
    // With frames of 0.25 s, 12 of them add up to 3, which is not above the limit; the 13th makes
    // 3.25 and reports 13 / 3.25 = 4.
    if (cumtime > 3) {
        double rate = static_cast<double>(fps) / cumtime;
        fps = 0;
        cumtime = 0;
        if (app_invoker) app_invoker->reportFps(rate);
    }
    return def;
}

void ZarvoMain::Update() {
    _COROUTINES_ON();
    double def = _TimeSpan();
    // Keeps the controllers from being entered again if one of them causes another Update; the
    // nested call still moves the clock on.
    if (!running) {
        running = true;
        if (logicController_) logicController_->OnUpdate(def);
        if (renderController_) renderController_->OnUpdate(def);
        running = false;
        _PROFILER_UPDATE();
    }
    _COROUTINES_OFF();
}

void ZarvoMain::OnTouch(const engine::TouchInfo& touchinfo) {
    debug_log("OnTouch called");
    _COROUTINES_ON();
    if (renderController_) renderController_->OnTouch(touchinfo);
    _COROUTINES_OFF();
}

bool ZarvoMain::OnData(const std::string& json) {
    debug_log("JSON:%s", json);
    _COROUTINES_ON();
    if (logicController_) logicController_->OnData(json);
    _COROUTINES_OFF();
    return true;
}

// Entries fire in id order, since the map is sorted. With a timespan of 3 an entry fires on tick
// 1, has 2 and 1 left on ticks 2 and 3, reaches 0 on tick 4 and fires again.
void ZarvoMain::OnTimeCallback() {
    debug_log("OnTimeCallback called");
    // Callbacks may add or remove timers, which could invalidate a walk over the map itself. The
    // copy holds weak pointers, so it does not keep a removed entry alive.
    std::vector<std::pair<std::string, std::weak_ptr<TimerEntry>>> visit;
    visit.reserve(_time_callback.size());
    for (const auto& [id, entry] : _time_callback) visit.emplace_back(id, entry);
    for (const auto& [id, weak] : visit) {
        // The lock keeps the entry and its callback alive even if the callback unregisters its own
        // id.
        auto entry = weak.lock();
        auto it = _time_callback.find(id);
        // Removed by an earlier callback of this tick (or filed anew, which waits for the next tick).
        if (!entry || it == _time_callback.end() || it->second != entry) continue;
        double next = entry->next_time - 1;
        if (next > 0) {
            entry->next_time = next;
            continue;
        }
        if (entry->callback) entry->callback(entry->args);
        entry->next_time = entry->timespan;
    }
}

bool ZarvoMain::onAppTaskFinish(int64_t opid, bool is_success, const std::optional<std::string>& rststr) {
    debug_log("[app-task] onAppTaskFinish opId:%d success:%s rst:%s", opid, boolText(is_success),
              rststr ? *rststr : std::string("nil"));
    auto it = _app_task_callback.find(opid);
    if (it == _app_task_callback.end()) {
        debug_log("[app-task] onAppTaskFinish callback is nil, opId:%d", opid);
        return false;
    }
    // Copied, then erased, then called: the callback may register or unregister ids, even its own,
    // without destroying the function that is running.
    TaskCallback callback = it->second.callback;
    if (it->second.dwf) {
        debug_log("[app-task] onAppTaskFinish clear callback, opId:%d", opid);
        _app_task_callback.erase(it);
    }
    if (callback) callback(is_success, rststr);
    return true;
}

bool ZarvoMain::OnPause() {
    begintime = -1;
    debug_log("[TimerSystem] pause, timer paused:%s", boolText(_timer_pause));
    if (!_timer_pause) {
        engine::World::current().pauseTimers();
        _timer_pause = true;
    }
    engine::World::current().collectGarbage();
    return true;
}

bool ZarvoMain::OnResume() {
    debug_log("[TimerSystem] resume, timer paused:%s", boolText(_timer_pause));
    if (_timer_pause) {
        engine::World::current().resumeTimers();
        _timer_pause = false;
    }
    // Restarting the clock and both sums keeps the paused time out of the next frame time and the
    // frame rate.
    fps = 0;
    cumtime = 0;
    begintime = engine::World::current().clock();
    return true;
}

void ZarvoMain::Abort() {
    if (logicController_) logicController_->Exit();
    if (renderController_) renderController_->Exit();
    auto& world = engine::World::current();
    world.unregisterUpdate(_Agent, "Update");
    world.abortApplication();
}

void ZarvoMain::registerTimerCallback(double timespan, const std::string& id, TimerCallback callback,
                                      std::any args) {
    if (_time_callback.count(id)) return;
    // Zero ticks left makes the first tick fire, because 0 - 1 is not above 0.
    _time_callback[id] =
        std::make_shared<TimerEntry>(TimerEntry{timespan, std::move(callback), 0, std::move(args)});
}

void ZarvoMain::unregisterTimer(const std::string& id) {
    _time_callback.erase(id);
}

const ZarvoMain::TimerEntry* ZarvoMain::timer(const std::string& id) const {
    auto it = _time_callback.find(id);
    return it == _time_callback.end() ? nullptr : it->second.get();
}

void ZarvoMain::doRegisterToTimerSystem() {
    if (_register_system) return;
    auto& world = engine::World::current();
    if (!_Agent) _Agent = world.newAgent();
    world.registerTimer(_Agent, "OnTimeCallback", 1.0, [this] { OnTimeCallback(); });
    _register_system = true;
    debug_log("[TimerSystem] register to timer system");
}

void ZarvoMain::doUnregisterToTimerSystem() {
    if (!_register_system) return;
    engine::World::current().unregisterTimer(_Agent, "OnTimeCallback");
    _register_system = false;
    debug_log("[TimerSystem] unregister from timer system");
}

int64_t ZarvoMain::registerRenderCallback(TaskCallback callback, bool dwf) {
    // Incremented first, so ids run from 2 after Initialize and do not repeat until it resets the
    // count.
    int64_t opid = ++_app_task_callback_id;
    _app_task_callback[opid] = TaskEntry{dwf, std::move(callback)};
    debug_log("[app-task] registerRenderCallback opId:%d dwf:%s", opid, boolText(dwf));
    return opid;
}

// The host task itself is not stopped; its later completion is logged and answered with false.
void ZarvoMain::unregisterRenderCallback(int64_t opid) {
    _app_task_callback.erase(opid);
}

}  // namespace zarvoroot
