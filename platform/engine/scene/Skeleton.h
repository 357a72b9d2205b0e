#pragma once
// A three-dimensional skeleton with key-frame animations. What it is asked to load is recorded; its joints
// come from the asset catalogue's entry of the skeleton file ("meshes": {path: {"joints": [..], "roots":
// [..]}}) and are entities with transforms that other entities can hang from. Playing only counts frames
// at a fixed rate over the interval; nothing is deformed.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Components.h"
#include "platform/engine/scene/AnimationStatus.h"

namespace engine {

class Entity;

// What a queued file is to the skeleton.
enum class SkeletonFileRole { Skeleton = 0, Keyframes = 1 };

struct SkeletonFileRequest {
    std::string path;
    int kind = 0;  // 0: animations carry scale keys, 1: they do not
    SkeletonFileRole role = SkeletonFileRole::Skeleton;
};

// A skeleton and animation pair played on another skeleton.
struct RetargetRequest {
    int kind = 0;
    std::string skeleton, animation;
    int retargetKind = 0;
    std::string retargetSkeleton, retargetAnimation;
};

// A skeleton and its animation asked for in one request.
struct CombinedSkeletonRequest {
    std::string skeleton, animation;
    int kind = 0;
};

class SkeletonComponent : public Component {
  public:
    static constexpr double kFramesPerSecond = 30.0;

    SkeletonComponent() : Component(ComponentKind::Other) {}

    void pushFile(SkeletonFileRequest r) { files_.push_back(std::move(r)); }
    void pushRetarget(RetargetRequest r) { retargets_.push_back(std::move(r)); }
    void pushSkeletonAndAnimation(CombinedSkeletonRequest r) { combined_.push_back(std::move(r)); }
    const std::vector<SkeletonFileRequest>& files() const { return files_; }
    const std::vector<RetargetRequest>& retargetRequests() const { return retargets_; }
    const std::vector<CombinedSkeletonRequest>& combinedRequests() const { return combined_; }

    // Fails when nothing was queued or a queued file is declared failing. With an animation queued the
    // skeleton starts playing, looped.
    bool createResource();
    bool created() const { return created_; }
    int createCount() const { return createCount_; }

    void setAnimationInterval(int from, int to);
    std::pair<int, int> animationInterval() const { return interval_; }
    // Every interval set, in order.
    const std::vector<std::pair<int, int>>& intervalsSet() const { return intervals_; }
    void setDefaultAnimation(const std::string& name) { defaultAnimation_ = name; }
    const std::optional<std::string>& defaultAnimation() const { return defaultAnimation_; }

    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    // To the frame given, or to the interval's start.
    void reset(std::optional<int> frame);
    double frame() const { return frame_; }
    int resets() const { return resets_; }

    // Error before a successful creation; stopped while not playing; done once, on the update that passes
    // the interval's end without looping; else playing.
    AnimationStatus update(double dt);
    // Makes the next update report an error (tests).
    void failNextUpdate() { failNext_ = true; }

    const std::vector<std::string>& jointNames() const { return jointNames_; }
    const std::vector<std::string>& boneRoots() const { return roots_; }
    Entity* joint(const std::string& name) const;
    // Hangs the entity under the joint; false for an unknown joint.
    bool attachToJoint(const std::string& name, Entity* e);

    void addRetarget(SkeletonComponent* other) { retargetComponents_.push_back(other); }
    const std::vector<SkeletonComponent*>& retargetComponents() const { return retargetComponents_; }

  private:
    void makeJoints(const std::string& skeletonPath);

    std::vector<SkeletonFileRequest> files_;
    std::vector<RetargetRequest> retargets_;
    std::vector<CombinedSkeletonRequest> combined_;
    bool created_ = false;
    int createCount_ = 0;
    std::pair<int, int> interval_{0, 0};
    std::vector<std::pair<int, int>> intervals_;
    std::optional<std::string> defaultAnimation_;
    bool loop_ = true;
    bool playing_ = false;
    bool failNext_ = false;
    double frame_ = 0;
    int resets_ = 0;
    std::vector<std::string> jointNames_, roots_;
    std::map<std::string, Entity*> joints_;
    std::vector<SkeletonComponent*> retargetComponents_;
};

}  // namespace engine
