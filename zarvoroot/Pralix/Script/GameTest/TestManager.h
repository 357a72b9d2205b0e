#pragma once
// The debug harness's button panel: button 1 plays the candy case list, button 2 the character case
// list, both through the case runner. Only code that makes it reaches it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "zarvoroot/Pralix/Script/GameTest/TestBtn.h"
#include "zarvoroot/common/script/base/render/BaseImageNode.h"
#include "zarvoroot/common/script/base/render/BaseTouchClass.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class UnitTestManager;

class TestManager : public BaseTouchClass, public TestBtn::ClickReceiver {
  public:
    using TouchCallBack = std::function<void(const engine::Vec2& pixel)>;

    // Both buttons at the top of the screen, button 1 centred at x = -150, button 2 a 50-pixel gap to
    // its right.
    explicit TestManager(UnitTestManager& cases);

    // Index 1 plays the candy list, index 2 the character list; no index starts nothing.
    void clickEvent(std::optional<int64_t> index) override;
    // A hit test of the panel's own rectangle: false while there is none.
    bool isSelected(const engine::Vec2& pixel) const { return isTouch(pixel); }
    void onTouch(const engine::Vec2& pixel);
    void setTouchCallBack(TouchCallBack callback) { touchCallBack_ = std::move(callback); }
    // Hides and drops the panel picture and its rectangle, when there are any.
    void clearPanel();

    TransNode rootNode;
    std::unique_ptr<TestBtn> btn1;
    std::unique_ptr<TestBtn> btn2;
    std::unique_ptr<BaseImageNode> panel;

  private:
    UnitTestManager& cases_;
    TouchCallBack touchCallBack_;
};

}  // namespace zarvoroot
