#pragma once
// The off-screen cameras of the render and filter queues: each sees what the main camera sees, has a
// sequence of its own and draws into a render target of its own; copy quads carry one camera's picture
// into another's.
#include <memory>

#include "platform/engine/render/CameraTarget.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/QuadNode.h"

namespace engine {
class World;
}

namespace zarvoroot {

class QueueCamera {
  public:
    // A switched-off camera with a real-camera projection on the main camera's planes, looking along the
    // main camera's forward vector from its position with its up vector, drawing into a new target.
    QueueCamera(const CameraNode& maincamera, int sequence, const engine::CameraTargetDescription& target);
    // Releases the camera and its target.
    ~QueueCamera();
    QueueCamera(const QueueCamera&) = delete;
    QueueCamera& operator=(const QueueCamera&) = delete;

    CameraNode& camera() { return *camera_; }
    engine::Texture* texture() { return target_->colorTexture(); }
    engine::CameraTarget& target() { return *target_; }

  private:
    engine::World* world_;
    std::unique_ptr<CameraNode> camera_;
    engine::CameraTarget* target_;
};

// A shown quad of the copy material with flipped texture coordinates, drawn by the camera of `sequence`.
std::unique_ptr<QuadNode> makeCopyQuad(int sequence);

// Takes a node's engine node out of `world`, when that world is still the current one.
void releaseNode(engine::World* world, VirtualNode& node);

}  // namespace zarvoroot
