#pragma once
// A bone-animation widget of the game's banner art, put under a parent at its origin on a draw layer.
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"

namespace zarvoroot {

inline void makeBannerSprite(BaseSpineNode& sprite, TransNode& parent, double layer, bool shown) {
    const auto& set = UIGlobal::banner;
    sprite.CreateResource(set.atlas, set.skel, set.material);
    parent.AttachNode(sprite);
    sprite.SetLocalPosition(engine::Vec3(0.0f));
    sprite.SetShow(shown);
    sprite.SetLayer(layer);
}

}  // namespace zarvoroot
