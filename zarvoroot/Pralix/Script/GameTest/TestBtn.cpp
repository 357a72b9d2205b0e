/*
 * Builds a picture button whose press travels from the touch dispatcher through the press callback
 * to clickEvent(), and from there to the receiver, if one is set.
 */
#include "zarvoroot/Pralix/Script/GameTest/TestBtn.h"

#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/base/render/BaseTouchEvent.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

TestBtn::TestBtn(int64_t i) : index(i), btnWid(gScale(200)), btnHei(gScale(79)) {
    rootNode.SetLocalPosition(engine::Vec3(0.0f));
    btn = std::make_unique<BaseImageNode>();
    btn->CreateResource(UIGlobal::debug_assets::btn_on);
    btn->SetLayer(UIGlobal::layer_num::L_N_DEBUGBTN);
    btn->SetLocalPosition(engine::Vec3(0.0f));
    btn->SetShow(true);
    rootNode.AttachNode(*btn);

    // The press rectangle is bound to rootNode and not to the picture, so setPosition() moves both
    // together.
    bindrectnode(std::make_shared<BindRectNode>(
        rootNode, engine::Vec2(static_cast<float>(btnWid), static_cast<float>(btnHei))));
    setLayer(static_cast<double>(index));
    setPressCallBack([this](BaseTouchClass&, const std::any&) { clickEvent(index); });
    // Without a dispatcher at this moment the button is drawn but never registered here, so the
    // dispatcher has to exist first.
    if (g_touchEventManage_interface)
        g_touchEventManage_interface->AddListenEvent(engine::TouchType::Press, *this);
}

TestBtn::~TestBtn() = default;

void TestBtn::clickEvent(int64_t i) {
    // A press before setClickCallBack() does nothing.
    if (cb) cb->clickEvent(i);
}

void TestBtn::setPosition(const engine::Vec3& pos) {
    rootNode.SetLocalPosition(pos);
}

}  // namespace zarvoroot
