/*
 * Builds a bone-animation node from a resource set, loading its resources before layer and owner
 * are set, and gives the caller ownership.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"

namespace zarvoroot {

std::unique_ptr<BaseSpineNode> makeSpineWidget(const UIGlobal::SpineSet& set, int layer,
                                               AnimationOwner* owner) {
    auto widget = std::make_unique<BaseSpineNode>();
    widget->CreateResource(set.atlas, set.skel, set.material);
    widget->SetLayer(layer);
    widget->setAnimationCallBack(owner);
    return widget;
}

}  // namespace zarvoroot
