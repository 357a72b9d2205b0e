/*
 * Sets up the inherited render component with material passes and a mesh file, creates its
 * resource, and adds a skeleton component when an animation file is given. The playback methods
 * act on that skeleton and do nothing when there is none, so callers can treat still and animated
 * meshes alike.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/MeshNode.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace zarvoroot {

bool MeshNode::CreateResource(const std::string& meshpath, const std::string& materialpath,
                              const std::optional<std::string>& skeletonPath,
                              const std::optional<std::string>& animationpath, int frames, int aniType,
                              engine::BufferUsage mu, const std::optional<OutlineRecord>& outline) {
    // The mesh's own material becomes the first pass and the outline the second; without an
    // outline a single material path is set instead.
    if (outline) {
        render->addMaterialPass(materialpath);
        auto& materials = engine::World::current().resources().materials();
        materials.registerSlot("INTERNAL_COLOR0", engine::SlotKind::Internal);
        for (const char* slot : {"Main_Color", "EDGE_WIDTH", "OFFSET_SCALE", "MIN_WIDTH", "RANGE_DISTANCE"})
            materials.registerSlot(slot, engine::SlotKind::Uniform);
        engine::MaterialPass* pass = render->addMaterialPass(outline->material);
        pass->params["Main_Color"] = outline->color;
        pass->params["EDGE_WIDTH"] = outline->width;
        // A width of 4 without minwidth gives a minimum of 2.
        pass->params["MIN_WIDTH"] = outline->minwidth.value_or(outline->width / 2);
        pass->params["RANGE_DISTANCE"] = outline->rangedis.value_or(2.0f);
        pass->params["OFFSET_SCALE"] = outline->offsetscale.value_or(1.0f);
    } else {
        render->setMaterialPath(materialpath);
    }
    render->setMeshPath(meshpath, mu);
    bool result = render->createResource();
    // A skeletonPath without an animationpath is not used. When the mesh has failed, the skeleton
    // component is still attached and given its files and interval, and only its createResource is
    // skipped.
    if (animationpath) {
        makeSkeleton();
        skeleton->pushFile({skeletonPath.value_or(""), aniType, engine::SkeletonFileRole::Skeleton});
        skeleton->pushFile({*animationpath, aniType, engine::SkeletonFileRole::Keyframes});
        if (result) result = skeleton->createResource();
        finishSkeleton(frames);
    }
    return result;
}

void MeshNode::makeSkeleton() {
    skeleton = engine::World::current().createComponent<engine::SkeletonComponent>();
    AttachComponent(skeleton);
    frameCount = 0;
}

void MeshNode::finishSkeleton(int frames) {
    // Frames are counted from 0, so 30 frames give the interval 0 to 29.
    skeleton->setAnimationInterval(0, frames - 1);
    frameCount = frames;
}

engine::AnimationStatus MeshNode::UpdateAnimation(double def) {
    return skeleton ? skeleton->update(def) : engine::AnimationStatus::Stopped;
}

void MeshNode::SetLoop(bool loop) {
    if (skeleton) skeleton->setLoop(loop);
}
void MeshNode::Play() {
    if (skeleton) skeleton->play();
}
void MeshNode::Stop() {
    if (skeleton) skeleton->stop();
}
void MeshNode::Reset(std::optional<int> frame) {
    if (skeleton) skeleton->reset(frame);
}

void MeshNode::SetAnimationInterval(int from, int to) {
    if (!skeleton) return;
    // With 30 frames, a request for -5 to 100 becomes 0 to 29.
    skeleton->setAnimationInterval(std::max(from, 0), std::min(to, frameCount.value_or(0) - 1));
}

void MeshNode::AttachNodeToJoint(const std::string& jointName, VirtualNode& other) {
    if (skeleton) skeleton->attachToJoint(jointName, other.node);
}

}  // namespace zarvoroot
