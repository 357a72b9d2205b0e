/*
 * Runs a headless engine world: it owns the entities and components, keeps the callback lists and
 * moves time on in step(). Entities and components sit in slot tables where freeing leaves an
 * empty slot, and a later creation compacts the table. A step advances the clock, runs the frame
 * callbacks, renders, then fires the due timers. Worlds nest through a process-wide current
 * pointer, so they must be destroyed in the reverse order of their making. The folders, the worker
 * services and machine learning are made at first use.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "platform/host/ml/MachineLearning.h"

namespace engine {

namespace {
World* g_current = nullptr;
std::atomic<uint64_t> g_worldsMade{0};

// Agent and method together are the key. The callbacks left keep their order, which is the order
// they run in.
template <class V>
void eraseByKey(V& v, AgentHandle agent, const std::string& method) {
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](const auto& c) { return c.agent == agent && c.method == method; }),
            v.end());
}
}  // namespace

World::World() : previous_(g_current), serial_(++g_worldsMade) {
    files_.setPreparer([this](FileSystem& files) { makeFolder(files); });
    files_.setLog(&log_);
    g_current = this;
}

void World::makeFolder(FileSystem& files) const {
    // mkdtemp writes the final name over the X's, so it needs a writable string. If it fails,
    // folder_ stays empty and no scheme is mounted here.
    std::string tmpl = (std::filesystem::temp_directory_path() / "zarvoro-world-XXXXXX").string();
    if (char* made = mkdtemp(tmpl.data())) folder_ = made;
    if (folder_.empty()) return;
    for (const char* scheme : {"comm", "docs", "root"}) {
        std::filesystem::create_directories(folder_ / scheme);
        if (!files.isMounted(scheme)) files.mount(scheme, folder_ / scheme);
    }
}

const std::filesystem::path& World::folder() const {
    files_.prepare();
    return folder_;
}

World::~World() {
    services_.reset();  // the workers stop while the world is still current
    g_current = previous_;
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

host::MachineLearning& World::machineLearning() {
    if (!machineLearning_) machineLearning_ = std::make_unique<host::MachineLearning>();
    return *machineLearning_;
}

World& World::current() {
    if (!g_current) throw std::logic_error("no engine world");
    return *g_current;
}

World* World::currentOrNull() {
    return g_current;
}

int64_t World::wallClockSeconds() const {
    // The fixed time stands for clock zero and moves with stepped time, fractions cut off: fixed
    // at 1000 with the clock at 2.7, this gives 1002.
    if (wallClock_) return *wallClock_ + static_cast<int64_t>(clock_);
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Entity* World::createEntity(const std::string& name) {
    // Empty slots are dropped once they are the most: a game that makes and frees widgets all along
    // keeps its table at the size of what lives.
    if (destroyed_ >= 64 && destroyed_ * 2 >= entities_.size()) {
        // With 64 destroyed among 100 slots, 36 are kept. Both tables shift alike and keep their
        // order, since slotOf() searches the ids as an ascending list. Entity pointers stay valid,
        // slot numbers do not.
        size_t kept = 0;
        for (size_t i = 0; i < entities_.size(); ++i) {
            if (!entities_[i]) continue;
            entities_[kept] = std::move(entities_[i]);
            entityIds_[kept] = entityIds_[i];
            ++kept;
        }
        entities_.resize(kept);
        entityIds_.resize(kept);
        destroyed_ = 0;
    }
    const EntityId id = nextEntityId_++;
    entities_.push_back(std::make_unique<Entity>(id, name));
    entityIds_.push_back(id);
    return entities_.back().get();
}

void World::storeComponent(std::unique_ptr<Component> c) {
    if (freedComponents_ >= 64 && freedComponents_ * 2 >= components_.size()) {
        size_t kept = 0;
        for (size_t i = 0; i < components_.size(); ++i) {
            if (!components_[i]) continue;
            // Must follow the move, because destroyEntity() finds a component by this number.
            components_[i]->worldSlot_ = kept;
            if (i != kept) components_[kept] = std::move(components_[i]);
            ++kept;
        }
        components_.resize(kept);
        freedComponents_ = 0;
    }
    c->worldSlot_ = components_.size();
    components_.push_back(std::move(c));
}

// A destroyed entity's id still has a slot until compaction; the slot then holds null, so
// findEntity() gives null as well.
std::optional<size_t> World::slotOf(EntityId id) const {
    auto it = std::lower_bound(entityIds_.begin(), entityIds_.end(), id);
    if (it == entityIds_.end() || *it != id) return std::nullopt;
    return static_cast<size_t>(it - entityIds_.begin());
}

Entity* World::findEntity(EntityId id) const {
    std::optional<size_t> slot = slotOf(id);
    return slot ? entities_[*slot].get() : nullptr;
}

Entity* World::findEntity(const std::string& name) const {
    for (const auto& e : entities_)
        if (e && e->name() == name) return e.get();
    return nullptr;
}

bool World::destroyEntity(Entity* e) {
    // Null gives false. The pointer must not be to a freed entity, because owns() reads its id.
    if (!owns(e)) return false;
    if (Entity* p = e->parent()) p->detachChild(e);
    // Walks a copy, so that detaching may change the entity's own list.
    for (Entity* child : std::vector<Entity*>(e->children())) e->detachChild(child);
    const auto& mine = e->components();
    // The camera references go before the components are freed, so that activeCamera() never meets
    // a dead one.
    if (std::find(mine.begin(), mine.end(), mainCamera_) != mine.end()) mainCamera_ = nullptr;
    std::erase_if(cameraComponents_, [&](const CameraComponent* c) {
        return std::find(mine.begin(), mine.end(), c) != mine.end();
    });
    for (Component* c : mine) {
        const size_t slot = c->worldSlot_;
        // Skips a component that this world does not hold in that slot.
        if (slot >= components_.size() || components_[slot].get() != c) continue;
        components_[slot].reset();
        ++freedComponents_;
    }
    // Comes last, because `mine` refers to a list inside the entity. Its id stays behind to keep
    // the two tables aligned.
    entities_[*slotOf(e->id())].reset();
    ++destroyed_;
    return true;
}

CameraComponent* World::activeCamera() const {
    if (mainCamera_ && mainCamera_->active()) return mainCamera_;
    for (CameraComponent* cam : cameraComponents_)
        if (cam->active()) return cam;
    return nullptr;
}

void World::registerUpdate(AgentHandle agent, const std::string& method, std::function<void()> fn,
                           bool synchronous) {
    // Registering the same key again replaces the callback and moves it to the end of the order.
    eraseByKey(updates_, agent, method);
    updates_.push_back({agent, method, synchronous, std::move(fn)});
}

void World::unregisterUpdate(AgentHandle agent, const std::string& method) {
    eraseByKey(updates_, agent, method);
}

void World::registerTouch(AgentHandle agent, const std::string& method,
                          std::function<void(const TouchInfo&)> fn) {
    eraseByKey(touches_, agent, method);
    touches_.push_back({agent, method, std::move(fn)});
}

void World::unregisterTouch(AgentHandle agent, const std::string& method) {
    eraseByKey(touches_, agent, method);
}

bool World::registerTimer(AgentHandle agent, const std::string& method, double interval,
                          std::function<void()> fn) {
    // A zero interval would never use up its accumulated time, and the loop in step() would not
    // end. A refused call leaves an earlier timer of that key in place.
    if (interval <= 0 || !fn) return false;
    eraseByKey(timers_, agent, method);
    timers_.push_back({agent, method, interval, 0, std::move(fn)});
    return true;
}

void World::unregisterTimer(AgentHandle agent, const std::string& method) {
    eraseByKey(timers_, agent, method);
}

ServiceSystem& World::services() {
    if (!services_) {
        services_ = std::make_unique<ServiceSystem>();
        registerUpdate(
            newAgent(), "ServiceDeliveries", [this] { services_->settle(); }, true);
    }
    return *services_;
}

void World::injectTouch(const TouchInfo& t) {
    // Works on a copy, so callbacks may register or unregister; one removed meanwhile still gets
    // this touch.
    auto callbacks = touches_;
    for (auto& c : callbacks) c.fn(t);
}

void World::step(double dt) {
    clock_ += dt;
    ++frames_;
    // Also a copy: an update registered during this frame first runs in the next one.
    auto updates = updates_;
    for (auto& u : updates) u.fn();
    renderer_.renderFrame();
    // Paused time is not accumulated, so resuming does not bring a burst of late calls.
    if (timersPaused_) return;
    // Fire each timer once per whole interval that has accumulated; a callback may change the list.
    for (size_t i = 0; i < timers_.size(); ++i) timers_[i].accumulated += dt;
    bool fired = true;
    while (fired) {
        fired = false;
        for (size_t i = 0; i < timers_.size(); ++i) {
            // The tolerance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which
            // must still fire a timer of 1 second.
            if (timers_[i].accumulated + 1e-9 < timers_[i].interval) continue;
            timers_[i].accumulated -= timers_[i].interval;
            // Copied, because the callback may unregister its own timer. The scan then starts over
            // from the first timer: with intervals 0.5 and 1.0 and a step of 1.2, the first fires
            // twice, then the second once.
            auto fn = timers_[i].fn;
            fn();
            fired = true;
            break;
        }
    }
}

}  // namespace engine
