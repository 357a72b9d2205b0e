#pragma once
// What the touch dispatcher asks of every listener: a hit rectangle, a touch layer, an optional
// visibility test, press and move callbacks, and a press state with the pixel where the press began.
#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/base/render/BindRectNode.h"

namespace zarvoroot {

class BaseTouchEvent;

class BaseTouchClass {
  public:
    using CheckShowFunction = std::function<bool(const std::any& args)>;
    using PressCallBack = std::function<void(BaseTouchClass& obj, const std::any& args)>;
    using MoveCallBack =
        std::function<void(BaseTouchClass& obj, const std::optional<engine::Vec2>& touchPixel,
                           const engine::Vec2& pixel, const std::any& args)>;

    BaseTouchClass() = default;
    // A listener that goes is forgotten by the dispatchers it registered with.
    virtual ~BaseTouchClass();
    BaseTouchClass(const BaseTouchClass&) = delete;
    BaseTouchClass& operator=(const BaseTouchClass&) = delete;

    void bindrectnode(std::shared_ptr<BindRectNode> rect) { hitRect = std::move(rect); }
    // False when the visibility test answers false or there is no hit rectangle.
    bool isTouch(const engine::Vec2& pixel) const;
    void setLayer(double l) { layer = l; }
    double getLayer() const { return layer; }
    void setCheckShowFunction(CheckShowFunction f, std::any args = {});
    void setPressCallBack(PressCallBack callback, std::any args = {});
    void touchPressCallBack();
    void setMoveCallBack(MoveCallBack callback, std::any args = {});
    // Only while pressed.
    void touchMoveCallBack(const engine::Vec2& pixel);
    // Without a pixel the press pixel is cleared.
    void setPressStat(bool state, std::optional<engine::Vec2> pixel = std::nullopt);
    bool getPressStat() const { return pressState; }
    // Whether the listener holds a link to that dispatcher: it is in one of its lists or pressed there.
    bool linkedTo(const BaseTouchEvent& dispatcher) const;

    std::shared_ptr<BindRectNode> hitRect;
    double layer = 0;
    CheckShowFunction checkShowFunction;
    std::any checkShowFunctionArgs;
    PressCallBack pressCallBackFunction;
    std::any pressCallBackFunctionArgs;
    MoveCallBack moveCallBackFunction;
    std::any moveCallBackFunctionArgs;
    bool pressState = false;
    std::optional<engine::Vec2> touchPixel;

  private:
    friend class BaseTouchEvent;
    std::vector<BaseTouchEvent*> dispatchers_;
};

}  // namespace zarvoroot
