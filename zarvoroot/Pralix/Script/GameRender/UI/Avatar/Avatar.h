#pragma once
// A player's picture in its frame in a top corner of the duel: the host downloads the picture, a default
// stands in until it arrives, and a press inside the frame reports the player and the avatar's centre.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "zarvoroot/Pralix/Script/Bean/BeanUserInfo.h"
#include "zarvoroot/common/script/base/render/BaseImageNode.h"
#include "zarvoroot/common/script/base/render/BaseNetImageNode.h"
#include "zarvoroot/common/script/base/render/BaseTouchClass.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class Avatar : public BaseTouchClass {
  public:
    using ClickCallBack = std::function<void(const Json& uid, double centerX, double centerY)>;

    // index: the place in the player list, from 1; odd places stand on the left.
    Avatar(BeanUserInfoPtr player, size_t index);
    ~Avatar() override;

    void setPosByIndex(size_t index);
    // Hides frame and picture and leaves the touch dispatcher.
    void hide();
    void clear();
    void setClickCallBack(ClickCallBack callback) { cb = std::move(callback); }
    void clickEvent();
    // The frame's shown width and height.
    std::pair<double, double> getSize() const;
    std::pair<double, double> getCenter() const { return center; }

    BeanUserInfoPtr player;
    TransNode rootNode;
    std::unique_ptr<BaseImageNode> bgImgNode;
    std::unique_ptr<BaseNetImageNode> imgNode;
    ClickCallBack cb;
    std::pair<double, double> center{0, 0};

  private:
    void initLayer(size_t index);
};

}  // namespace zarvoroot
