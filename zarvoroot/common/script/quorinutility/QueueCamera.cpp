/*
 * Sets up a camera that draws one sequence into a render target of its own, and supplies the
 * helpers that make a copy quad and destroy a node's entity.
 */
#include "zarvoroot/common/script/quorinutility/QueueCamera.h"

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/defiend.h"

namespace zarvoroot {

// The main camera's pose and depth range are copied once here; its later moves are not followed.
QueueCamera::QueueCamera(const CameraNode& maincamera, int sequence,
                         const engine::CameraTargetDescription& target)
    : world_(&engine::World::current()),
      camera_(std::make_unique<CameraNode>(target.size)),
      target_(world_->renderer().targets().create(target)) {
    camera_->CreateRealCameraProjection(maincamera.GetNear(), maincamera.GetFar());
    const engine::Vec3 from = maincamera.GetPosition();
    camera_->LookAt(from, from + maincamera.GetForward(), maincamera.GetUp());
    camera_->SetSequence(sequence);
    camera_->AttachRenderTarget(target_);
}

QueueCamera::~QueueCamera() {
    // If the world has ended or been replaced, target_ may no longer be valid, so nothing is
    // touched.
    if (world_ != engine::World::currentOrNull()) return;
    target_->release();
    releaseNode(world_, *camera_);
}

std::unique_ptr<QuadNode> makeCopyQuad(int sequence) {
    auto quad = std::make_unique<QuadNode>();
    quad->CreateResource(defiend().blit_material_path, true);
    quad->SetSequence(sequence);
    return quad;
}

void releaseNode(engine::World* world, VirtualNode& node) {
    if (world && world == engine::World::currentOrNull() && node.node) world->destroyEntity(node.node);
    // Cleared in either case, so a second release finds nothing to destroy.
    node.node = nullptr;
}

}  // namespace zarvoroot
