#pragma once
// Makes the bone-animation widgets of the game screen from a resource set of the layout table.
#include <memory>

#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

namespace zarvoroot {

// A widget loaded from the set, on the layer, with `owner` told of its animation ends (none: nobody).
std::unique_ptr<BaseSpineNode> makeSpineWidget(const UIGlobal::SpineSet& set, int layer,
                                               AnimationOwner* owner = nullptr);

}  // namespace zarvoroot
