/*
 * Plays queued bone animations by elapsed time alone: createResource looks the skeleton up in the
 * catalogue, pushAnimation appends to the queue, and update measures the front entry against its
 * delay plus length, removing at most one entry per call. The front's length is cached together
 * with the catalogue's change count, so code that alters the front or the skeleton has to drop or
 * refill that cache.
 */
#include "platform/engine/scene/BoneAnimation.h"

#include "platform/engine/World.h"
#include "platform/engine/assets/Resources.h"

namespace engine {

const char* animationStatusName(AnimationStatus s) {
    switch (s) {
        case AnimationStatus::Error:
            return "error";
        case AnimationStatus::Playing:
            return "playing";
        case AnimationStatus::Done:
            return "done";
        case AnimationStatus::Stopped:
            return "stopped";
    }
    return "error";
}

bool BoneAnimationComponent::createResource() {
    created_ = false;
    forgetFrontLength();
    if (atlas_.empty() || skeleton_.empty() || !resources_.loads(atlas_) || !resources_.loads(skeleton_))
        return false;
    asset_ = resources_.catalogue().skeleton(skeleton_);
    // A skeleton missing from the catalogue is reported but does not fail the load: bones stay
    // empty and each animation name gets the default length.
    if (!asset_) resources_.reportMissing(skeleton_);
    // Refilling the list invalidates pointers that findBone handed out earlier.
    bones_.clear();
    if (asset_)
        for (const auto& b : asset_->bones) bones_.push_back({b, Vec2(0.0f), 0});
    created_ = true;
    return true;
}

std::optional<double> BoneAnimationComponent::length(const std::string& name) const {
    if (!asset_) return AssetCatalogue::kDefaultAnimationLength;
    auto it = asset_->animations.find(name);
    if (it == asset_->animations.end()) return std::nullopt;
    return it->second;
}

std::optional<double> BoneAnimationComponent::frontLength() {
    const uint64_t now = AssetCatalogue::changes();
    // An empty frontLengthAt_ never equals a count, so forgetting forces a new lookup. A missing
    // animation's empty length is cached too, because validity rests on the count and not on the
    // length. The queue must not be empty here.
    if (frontLengthAt_ != now) {
        frontLength_ = length(queue_.front().name);
        frontLengthAt_ = now;
    }
    return frontLength_;
}

void BoneAnimationComponent::pushAnimation(const std::string& name, bool loop, double delay) {
    const std::optional<double> len = length(name);
    if (created_ && !len) resources_.log().error("bone animation " + skeleton_ + " has no animation " + name);
    // Only a push onto an empty queue changes the front, so later pushes leave the clock and the
    // cached length alone.
    if (queue_.empty()) {
        elapsed_ = 0;
        frontLength_ = len;
        frontLengthAt_ = AssetCatalogue::changes();
    }
    queue_.push_back({name, loop, delay});
}

void BoneAnimationComponent::clearAnimation() {
    forgetFrontLength();
    queue_.clear();
    elapsed_ = 0;
    finishNow_ = false;
}

bool BoneAnimationComponent::setSkin(const std::string& name) {
    if (asset_) {
        bool known = false;
        for (const auto& s : asset_->skins) known = known || s == name;
        if (!known) {
            resources_.log().error("bone animation " + skeleton_ + " has no skin " + name);
            // An unknown name leaves the previous skin in place.
            return false;
        }
    }
    skin_ = name;
    return true;
}

Bone* BoneAnimationComponent::findBone(const std::string& name) {
    for (auto& b : bones_)
        if (b.name == name) return &b;
    return nullptr;
}

AnimationStatus BoneAnimationComponent::update(double dt) {
    if (!created_) return AnimationStatus::Error;
    if (queue_.empty()) return AnimationStatus::Stopped;
    const QueuedAnimation& current = queue_.front();
    // An animation the skeleton lacks (logged when it was pushed) plays as one of no length: a
    // non-looping one ends at its first update, so whoever waits for its end is told, and a looping one
    // never ends. It shows nothing, so the last pose that ran stays.
    const std::optional<double> len = frontLength();
    // A negative, infinite or NaN step adds no time, yet the end test below still runs.
    if (std::isfinite(dt) && dt > 0) elapsed_ += dt;
    // With delay 0.5 and length 2, a non-looping animation ends once elapsed_ reaches 2.5.
    bool ends = finishNow_ || (!current.loop && elapsed_ >= current.delay + len.value_or(0));
    if (!ends) return AnimationStatus::Playing;
    // The name is copied before the erase, which destroys the entry that current refers to.
    if (len) lastEnded_ = current.name;
    queue_.erase(queue_.begin());
    forgetFrontLength();
    // Time beyond the end is not carried over: the next animation starts its own delay from 0.
    elapsed_ = 0;
    finishNow_ = false;
    return AnimationStatus::Done;
}

Vec2 BoneAnimationComponent::size() const {
    return asset_ ? asset_->size : Vec2(1.0f);
}

BoneAnimationNode createBoneAnimationNode(World& world) {
    BoneAnimationNode n;
    n.entity = world.createEntity();
    n.render = world.createComponent<RenderComponent>();
    n.animation = world.createComponent<BoneAnimationComponent>(world.resources());
    n.entity->attachComponent(n.render);
    n.entity->attachComponent(n.animation);
    return n;
}

}  // namespace engine
