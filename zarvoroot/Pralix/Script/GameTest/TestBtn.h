#pragma once
// One of the debug harness's two buttons: the debug picture with a press rectangle of 200 by 79 design
// pixels, registered with the touch dispatcher, that passes its index to a click receiver.
#include <cstdint>
#include <memory>

#include "zarvoroot/common/script/base/render/BaseImageNode.h"
#include "zarvoroot/common/script/base/render/BaseTouchClass.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class TestBtn : public BaseTouchClass {
  public:
    // What a button tells of a click.
    class ClickReceiver {
      public:
        virtual ~ClickReceiver() = default;
        virtual void clickEvent(std::optional<int64_t> index) = 0;
    };

    // index: 1 or 2, also the touch layer.
    explicit TestBtn(int64_t index);
    ~TestBtn() override;

    void clickEvent(int64_t index);
    void setPosition(const engine::Vec3& pos);
    void setClickCallBack(ClickReceiver* receiver) { cb = receiver; }

    int64_t index;
    double btnWid;
    double btnHei;
    TransNode rootNode;
    std::unique_ptr<BaseImageNode> btn;
    ClickReceiver* cb = nullptr;
};

}  // namespace zarvoroot
