#pragma once
// One mesh file drawn with one material, optionally with an outline pass and its own skeleton animation.
#include <optional>
#include <string>

#include "platform/engine/scene/AnimationStatus.h"
#include "platform/engine/scene/Skeleton.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

namespace zarvoroot {

// The outline pass of a mesh: its material, colour and edge width, with optional refinements.
struct OutlineRecord {
    std::string material;
    engine::Vec4 color{0, 0, 0, 1};
    float width = 0;
    std::optional<float> offsetscale;  // 1 when absent
    std::optional<float> minwidth;     // half the width when absent
    std::optional<float> rangedis;     // 2.0 when absent
};

// Skeleton file kind from an animation's has-scale flag: 0 with scale keys, 1 without.
inline int skeletonKind(bool hasScale) {
    return hasScale ? 0 : 1;
}

class MeshNode : public RenderNode {
  public:
    MeshNode() = default;

    // The material (with the outline pass first when given), the mesh file, then, with an animation,
    // the skeleton; the skeleton's resource is made only when the mesh's was. Gives the combined flag.
    bool CreateResource(const std::string& meshpath, const std::string& materialpath,
                        const std::optional<std::string>& skeletonPath = std::nullopt,
                        const std::optional<std::string>& animationpath = std::nullopt, int frameCount = 0,
                        int aniType = 0, engine::BufferUsage mu = engine::BufferUsage::Static,
                        const std::optional<OutlineRecord>& outline = std::nullopt);

    // Stopped without a skeleton.
    engine::AnimationStatus UpdateAnimation(double def);
    void SetLoop(bool loop);
    void Play();
    void Stop();
    void Reset(std::optional<int> frame = std::nullopt);
    // Clamped to 0 .. frameCount - 1.
    void SetAnimationInterval(int from, int to);
    std::optional<int> GetFrameCount() const { return frameCount; }
    void AttachNodeToJoint(const std::string& jointName, VirtualNode& other);

    engine::SkeletonComponent* skeleton = nullptr;
    std::optional<int> frameCount;

  protected:
    // Attaches the skeleton component and sets the frame count to 0, as every creation with an animation
    // does.
    void makeSkeleton();
    // The interval 0 .. frames - 1 and the recorded count, once the skeleton is made.
    void finishSkeleton(int frames);
};

}  // namespace zarvoroot
