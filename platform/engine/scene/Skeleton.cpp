/*
 * Checks the queued files, turns the skeleton's catalogue entry into joint entities and counts
 * animation frames. Requests must be queued before createResource, which reads the three queues,
 * and update reports Error until a creation has succeeded. The joints are created through the
 * world; the component keeps raw pointers to them by name, which joint and attachToJoint look up.
 */
#include "platform/engine/scene/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"

namespace engine {

namespace {

std::vector<std::string> textList(const nlohmann::json* entry, const char* key) {
    std::vector<std::string> out;
    if (!entry || !entry->is_object()) return out;
    auto it = entry->find(key);
    if (it == entry->end() || !it->is_array()) return out;
    for (const auto& v : *it)
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

}  // namespace

bool SkeletonComponent::createResource() {
    ++createCount_;
    std::vector<std::string> paths;
    std::string skeletonPath;
    bool animated = false;
    for (const auto& f : files_) {
        paths.push_back(f.path);
        // The first skeleton among the plain files names the joints; retargets, then combined
        // requests, supply one only when no plain file did.
        if (f.role == SkeletonFileRole::Skeleton && skeletonPath.empty()) skeletonPath = f.path;
        animated |= f.role == SkeletonFileRole::Keyframes;
    }
    for (const auto& r : retargets_) {
        paths.insert(paths.end(), {r.skeleton, r.animation, r.retargetSkeleton, r.retargetAnimation});
        if (skeletonPath.empty()) skeletonPath = r.skeleton;
        animated = true;
    }
    for (const auto& c : combined_) {
        paths.insert(paths.end(), {c.skeleton, c.animation});
        if (skeletonPath.empty()) skeletonPath = c.skeleton;
        animated = true;
    }
    created_ = !paths.empty();
    Resources& res = World::current().resources();
    // The loop goes on after a failure, so each path is asked of the resources.
    for (const auto& p : paths)
        if (!res.loads(p)) created_ = false;
    // A repeated creation keeps the joints it has, along with whatever hangs from them.
    if (created_ && joints_.empty()) makeJoints(skeletonPath);
    if (created_ && animated) playing_ = true;
    return created_;
}

void SkeletonComponent::makeJoints(const std::string& skeletonPath) {
    World& world = World::current();
    const nlohmann::json* entry = world.resources().catalogue().mesh(skeletonPath);
    jointNames_ = textList(entry, "joints");
    roots_ = textList(entry, "roots");
    for (const auto& name : jointNames_) {
        Entity* e = world.createEntity(name);
        e->attachComponent(world.createComponent<TransformComponent>());
        if (owner()) owner()->attachChild(e);
        joints_[name] = e;
    }
}

void SkeletonComponent::setAnimationInterval(int from, int to) {
    interval_ = {from, to};
    intervals_.push_back(interval_);
    frame_ = from;
}

void SkeletonComponent::reset(std::optional<int> frame) {
    ++resets_;
    frame_ = frame ? *frame : interval_.first;
}

AnimationStatus SkeletonComponent::update(double dt) {
    if (!created_ || failNext_) {
        // The flag is spent here, also when the error came from a missing creation.
        failNext_ = false;
        return AnimationStatus::Error;
    }
    if (!playing_) return AnimationStatus::Stopped;
    frame_ += dt * kFramesPerSecond;
    const double end = interval_.second;
    if (frame_ <= end) return AnimationStatus::Playing;
    if (loop_) {
        // The span counts both ends: over 0 to 9 it is 10, so frame 10.5 wraps to 0.5 while 9.5
        // stays. The floor of 1 keeps fmod from a zero divisor when the interval runs backwards,
        // such as 5 to 4.
        const double span = std::max(1.0, end - interval_.first + 1);
        frame_ = interval_.first + std::fmod(frame_ - interval_.first, span);
        return AnimationStatus::Playing;
    }
    frame_ = end;
    // Clearing this makes Done a single report; later updates return Stopped until play is called.
    playing_ = false;
    return AnimationStatus::Done;
}

Entity* SkeletonComponent::joint(const std::string& name) const {
    auto it = joints_.find(name);
    return it == joints_.end() ? nullptr : it->second;
}

bool SkeletonComponent::attachToJoint(const std::string& name, Entity* e) {
    Entity* j = joint(name);
    if (!j || !e) return false;
    j->attachChild(e);
    return true;
}

}  // namespace engine
