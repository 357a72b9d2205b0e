#pragma once
// The engine's two-dimensional bone-animation node type: an entity carrying a render component and a
// bone-animation component. The component loads an atlas and a skeleton (lengths, skins and bones from
// the asset catalogue) and plays a queue of named animations. Update reports done exactly once, from the
// update that finishes a non-looping animation, then stopped; a looping animation never ends. An animation
// the skeleton lacks is logged as an error when pushed and plays as one of no length.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Components.h"
#include "platform/engine/scene/AnimationStatus.h"

namespace engine {

class Resources;
class World;
class Entity;
struct SkeletonAsset;

struct Bone {
    std::string name;
    Vec2 position{0.0f};
    float rotation = 0;
};

struct QueuedAnimation {
    std::string name;
    bool loop = false;
    double delay = 0;
};

class BoneAnimationComponent : public Component {
  public:
    explicit BoneAnimationComponent(Resources& resources)
        : Component(ComponentKind::Other), resources_(resources) {}

    void pushAtlas(const std::string& path) { atlas_ = path; }
    void pushSkeleton(const std::string& path) { skeleton_ = path; }
    const std::string& atlas() const { return atlas_; }
    const std::string& skeleton() const { return skeleton_; }
    // Loads what was pushed; false when either path is missing or declared failing.
    bool createResource();
    bool created() const { return created_; }

    void pushAnimation(const std::string& name, bool loop, double delay);
    void clearAnimation();
    void bindPose() { ++bindPoses_; }
    // True for a skin of the skeleton; a skeleton the catalogue lacks takes any skin.
    bool setSkin(const std::string& name);
    const std::string& skin() const { return skin_; }
    // The named bone, or nullptr.
    Bone* findBone(const std::string& name);
    AnimationStatus update(double dt);

    // State for tests and the runner.
    const std::vector<QueuedAnimation>& queue() const { return queue_; }
    // The animation under way (also while it waits for its delay); empty when none.
    std::string playing() const { return queue_.empty() ? std::string() : queue_.front().name; }
    // The last animation that ran to its end, whose final pose stays on screen while nothing plays.
    const std::string& lastEnded() const { return lastEnded_; }
    double elapsed() const { return elapsed_; }
    int bindPoses() const { return bindPoses_; }
    // The length of a named animation: the catalogue's, or the default for a skeleton it lacks.
    std::optional<double> length(const std::string& name) const;
    // Makes the current animation end at the next update (a looping one too).
    void finishCurrent() { finishNow_ = true; }
    Vec2 size() const;

  private:
    // The length of the animation at the front, looked up once while neither the front nor the skeleton's
    // table changes.
    std::optional<double> frontLength();
    void forgetFrontLength() { frontLengthAt_.reset(); }

    Resources& resources_;
    std::string atlas_, skeleton_;
    const SkeletonAsset* asset_ = nullptr;
    bool created_ = false;
    std::vector<QueuedAnimation> queue_;  // front first
    std::optional<double> frontLength_;
    std::optional<uint64_t> frontLengthAt_;  // the catalogue changes it was looked up at
    double elapsed_ = 0;
    bool finishNow_ = false;
    int bindPoses_ = 0;
    std::string skin_;
    std::string lastEnded_;
    std::vector<Bone> bones_;
};

// A new bone-animation node in the world: the entity with its render and bone-animation components.
struct BoneAnimationNode {
    Entity* entity = nullptr;
    RenderComponent* render = nullptr;
    BoneAnimationComponent* animation = nullptr;
};
BoneAnimationNode createBoneAnimationNode(World& world);

}  // namespace engine
