#include "zarvoroot/common/script/quorinutility/quorinnode/SpineNode.h"

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

namespace zarvoroot {

SpineNode::SpineNode()
    : SpineNode(engine::createBoneAnimationNode(engine::World::current()),
                engine::World::current().createComponent<engine::TransformComponent>()) {}

SpineNode::SpineNode(engine::BoneAnimationNode made, engine::TransformComponent* transform)
    : TransNode(NodeView{}, made.entity, transform), render(made.render), spine(made.animation) {
    node->attachComponent(trans);
}

bool SpineNode::CreateResource(const std::string& atlas, const std::string& skel,
                               const std::string& material) {
    spine->pushAtlas(atlas);
    spine->pushSkeleton(skel);
    render->setMaterialPath(material);
    const bool loaded = spine->createResource();
    const bool drawn = render->createResource();
    return loaded && drawn;
}

void SpineNode::PushAnimation(const std::string& name, bool loop, double delay) {
    spine->pushAnimation(name, loop, delay);
}

void SpineNode::ClearAnimation() {
    spine->clearAnimation();
}

engine::AnimationStatus SpineNode::UpdateAnimation(double diff) {
    return spine->update(diff);
}

void SpineNode::BindPose() {
    spine->bindPose();
}

bool SpineNode::SetSkin(const std::string& name) {
    return spine->setSkin(name);
}

engine::Bone* SpineNode::FindBone(const std::string& name) {
    return spine->findBone(name);
}

void SpineNode::SetShow(bool show) {
    RenderNode::setCachedProperty(*render, engine::render_property::kShow, isshow, show);
}

}  // namespace zarvoroot
