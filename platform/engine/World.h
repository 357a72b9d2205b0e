#pragma once
// The stand-in engine: entities, components, clock, callbacks, timers, files and log.
// Headless and deterministic: time moves only when step() is called.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Components.h"
#include "platform/engine/Entity.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/ScriptRuntime.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/input/CameraCapture.h"
#include "platform/engine/render/HostFramebuffers.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/services/ServiceSystem.h"

namespace host {
class GameApp;
class MachineLearning;
}  // namespace host

namespace engine {

enum class Platform { Android, Windows, Other, IOS };

enum class TouchType { Press = 0, Move = 1, Release = 2 };

struct TouchPoint {
    int id = 0;
    TouchType type = TouchType::Press;
    Vec2 position{0.0f};  // -1..1 from the window centre, y up
};

struct TouchInfo {
    std::vector<TouchPoint> points;
};

using AgentHandle = uint64_t;

struct FrameCallback {
    AgentHandle agent;
    std::string method;
    bool synchronous;
    std::function<void()> fn;
};

struct TouchCallback {
    AgentHandle agent;
    std::string method;
    std::function<void(const TouchInfo&)> fn;
};

struct TimerRegistration {
    AgentHandle agent;
    std::string method;
    double interval;
    double accumulated = 0;
    std::function<void()> fn;
};

class World {
  public:
    // A new world becomes the current one until it is destroyed; its folders live in a fresh temporary
    // directory, made when the file system is first used.
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();
    // A number of this world's own: no other world of the process has had it or will have it.
    uint64_t serial() const { return serial_; }

    Log& log() { return log_; }
    FileSystem& files() { return files_; }
    // Asset catalogue, material system, textures and text sets.
    Resources& resources() { return resources_; }
    // Post-effect scripts and entities, camera chains and the draw log.
    Renderer& renderer() { return renderer_; }
    // The host's framebuffers wrapped as camera targets.
    HostFramebuffers& hostFramebuffers() { return hostFramebuffers_; }
    // The script runtime's collector and compiler switches.
    ScriptRuntime& scriptRuntime() { return scriptRuntime_; }
    const std::filesystem::path& folder() const;

    Platform platform() const { return platform_; }
    void setPlatform(Platform p) { platform_ = p; }

    // The host application's native bridge object, when the engine runs inside one.
    host::GameApp* host() const { return host_; }
    void setHost(host::GameApp* h) { host_ = h; }
    // The machine-learning services of the host and the engine, made at the first use.
    host::MachineLearning& machineLearning();
    // The machine's camera devices.
    CameraDevices& cameras() { return cameras_; }

    // Entities and components, owned by the world.
    Entity* createEntity(const std::string& name = "");
    Entity* findEntity(EntityId id) const;
    Entity* findEntity(const std::string& name) const;
    template <class T, class... Args>
    T* createComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        if constexpr (std::is_base_of_v<CameraComponent, T>) cameraComponents_.push_back(raw);
        storeComponent(std::move(c));
        return raw;
    }
    // Live entities.
    size_t entityCount() const { return entities_.size() - destroyed_; }
    // Every entity by id order; a destroyed entity may leave an empty slot until the next creation.
    const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }
    // Whether the entity is a live one of this world.
    bool owns(const Entity* e) const { return e && findEntity(e->id()) == e; }
    // Takes an entity of this world out of the scene (its children become roots) and frees it with its
    // components; false for an entity the world does not own.
    bool destroyEntity(Entity* e);
    // Every component in the order it was made; a freed component may leave an empty slot until a later
    // creation drops the empty slots.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Live components.
    size_t componentCount() const { return components_.size() - freedComponents_; }
    // The camera components among them, in the order they were made.
    const std::vector<CameraComponent*>& cameraComponents() const { return cameraComponents_; }

    // The window's size in pixels; cameras made without a resolution take it.
    const Vec2& windowSize() const { return windowSize_; }
    void setWindowSize(const Vec2& size) { windowSize_ = size; }

    CameraComponent* activeCamera() const;
    void setMainCamera(CameraComponent* c) { mainCamera_ = c; }

    // Clock, in seconds since the world started.
    double clock() const { return clock_; }
    // Wall-clock time in whole seconds since the epoch; real time unless a test or the runner fixes it.
    int64_t wallClockSeconds() const;
    void setWallClock(int64_t seconds) { wallClock_ = seconds; }

    AgentHandle newAgent() { return ++lastAgent_; }
    void registerUpdate(AgentHandle agent, const std::string& method, std::function<void()> fn,
                        bool synchronous);
    void unregisterUpdate(AgentHandle agent, const std::string& method);
    void registerTouch(AgentHandle agent, const std::string& method,
                       std::function<void(const TouchInfo&)> fn);
    void unregisterTouch(AgentHandle agent, const std::string& method);
    const std::vector<FrameCallback>& updateCallbacks() const { return updates_; }
    const std::vector<TouchCallback>& touchCallbacks() const { return touches_; }

    // Timer service: callbacks every `interval` seconds of stepped time while not paused.
    bool registerTimer(AgentHandle agent, const std::string& method, double interval,
                       std::function<void()> fn);
    void unregisterTimer(AgentHandle agent, const std::string& method);
    const std::vector<TimerRegistration>& timers() const { return timers_; }
    void pauseTimers() { timersPaused_ = true; }
    void resumeTimers() { timersPaused_ = false; }
    bool timersPaused() const { return timersPaused_; }

    // Action system and renderer switches, only stored.
    void setActionAccuracy(double a) { actionAccuracy_ = a; }
    double actionAccuracy() const { return actionAccuracy_; }
    void setDynamicBatching(bool on) { dynamicBatching_ = on; }
    bool dynamicBatching() const { return dynamicBatching_; }

    void abortApplication() { aborted_ = true; }
    bool aborted() const { return aborted_; }
    void collectGarbage() { ++garbageCollections_; }
    int garbageCollections() const { return garbageCollections_; }

    // Worker services; made on first use, when it also starts letting their deliveries in once per frame.
    ServiceSystem& services();

    // Touches are delivered to the touch callbacks at once, as the engine does before the next update.
    void injectTouch(const TouchInfo& t);
    // Advances the clock by dt, runs the per-frame callbacks and the cameras' post effects, then fires
    // timers whose interval has passed.
    void step(double dt);
    // Advances only the clock (a frame the engine skipped).
    void advanceClock(double dt) { clock_ += dt; }
    uint64_t frameCount() const { return frames_; }

  private:
    World* previous_ = nullptr;
    uint64_t serial_;
    // Makes the temporary directory and its scheme folders, once.
    void makeFolder(FileSystem& files) const;

    mutable std::filesystem::path folder_;
    Log log_;
    FileSystem files_;
    Resources resources_{files_, log_};
    Renderer renderer_{*this};
    HostFramebuffers hostFramebuffers_{renderer_.targets()};
    ScriptRuntime scriptRuntime_;
    Platform platform_ = Platform::Android;
    host::GameApp* host_ = nullptr;
    std::unique_ptr<host::MachineLearning> machineLearning_;
    CameraDevices cameras_;
    // The slot of an entity: where its id stands in entityIds_ (ascending, never reused); nullopt for
    // an id never handed out or already compacted away.
    std::optional<size_t> slotOf(EntityId id) const;
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<EntityId> entityIds_;
    EntityId nextEntityId_ = 1;
    // Keeps a new component in the last slot; empty slots are dropped first once they are the most.
    void storeComponent(std::unique_ptr<Component> c);
    std::vector<std::unique_ptr<Component>> components_;
    size_t freedComponents_ = 0;
    size_t destroyed_ = 0;
    CameraComponent* mainCamera_ = nullptr;
    std::vector<CameraComponent*> cameraComponents_;
    Vec2 windowSize_{720.0f, 1280.0f};
    double clock_ = 0;
    std::optional<int64_t> wallClock_;
    uint64_t frames_ = 0;
    AgentHandle lastAgent_ = 0;
    std::vector<FrameCallback> updates_;
    std::vector<TouchCallback> touches_;
    std::vector<TimerRegistration> timers_;
    bool timersPaused_ = false;
    double actionAccuracy_ = 0;
    bool dynamicBatching_ = false;
    bool aborted_ = false;
    int garbageCollections_ = 0;
    // Last, so that its workers stop before anything they may touch goes.
    std::unique_ptr<ServiceSystem> services_;
};

}  // namespace engine
