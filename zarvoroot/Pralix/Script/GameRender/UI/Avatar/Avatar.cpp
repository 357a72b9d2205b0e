/*
 * Builds one player's avatar from a background and a downloaded picture under a common root node,
 * and turns presses into a callback with the player's id and the avatar's centre. The constructor
 * creates the nodes and registers for presses but leaves the root at the origin; setPosByIndex
 * then moves it and sets the centre that clickEvent reports. clear ends the registration and drops
 * the callback, and the destructor runs it too.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Avatar/Avatar.h"

#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/common/script/base/FrameGlobals.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/render/BaseTouchEvent.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

namespace layer = UIGlobal::layer_num;
constexpr double kPictureSize = 92;
constexpr double kPictureRadius = 10;
constexpr double kSideInset = 70;
constexpr double kTopInset = 240;

bool onLeft(size_t index) {
    return index % 2 == 1;
}

}  // namespace

Avatar::Avatar(BeanUserInfoPtr p, size_t index) : player(std::move(p)) {
    rootNode.SetLocalPosition(engine::Vec3(0.0f));
    initLayer(index);
}

Avatar::~Avatar() {
    clear();
}

void Avatar::initLayer(size_t index) {
    bgImgNode = std::make_unique<BaseImageNode>();
    // The place in the list, not the player's data, picks the background: odd gets bg_male, even
    // bg_female.
    bgImgNode->CreateResource(onLeft(index) ? UIGlobal::avatar::bg_male : UIGlobal::avatar::bg_female);
    bgImgNode->SetLayer(layer::L_N_AVATAR_BG);
    bgImgNode->SetLocalPosition(engine::Vec3(0.0f));
    rootNode.AttachNode(*bgImgNode);

    imgNode = std::make_unique<BaseNetImageNode>();
    imgNode->CreateResource(std::string(UIGlobal::avatar::dft), player ? player->avatar : std::nullopt,
                            kPictureSize, kPictureRadius, &rootNode);
    imgNode->SetLayer(layer::L_N_AVATAR);
    imgNode->SetLocalPosition(engine::Vec3(0.0f, static_cast<float>(gScale(2)), 0.0f));
    imgNode->SetShow(true);
    rootNode.AttachNode(*imgNode);

    const auto side = static_cast<float>(gScale(kPictureSize));
    bindrectnode(std::make_shared<BindRectNode>(rootNode, engine::Vec2(side, side)));
    setLayer(layer::L_N_AVATAR);
    // The callback captures this and the dispatcher is handed *this, so the avatar must stay at
    // its address and leave the dispatcher before it dies; hide does the removal.
    setPressCallBack([this](BaseTouchClass&, const std::any&) { clickEvent(); });
    if (g_touchEventManage_interface)
        g_touchEventManage_interface->AddListenEvent(engine::TouchType::Press, *this);
}

void Avatar::setPosByIndex(size_t index) {
    const auto& c = baseConstants();
    const double x = c.screenwidth / 2 - gScale(kSideInset);
    // The centre is measured from the middle of the screen. With a half width of 540 and a scaled
    // inset of 70, x is 470, so place 1 stands at -470 and place 2 at 470.
    center = {onLeft(index) ? -x : x, c.screenhight / 2 - gScale(kTopInset)};
    rootNode.SetLocalPosition(
        engine::Vec3(static_cast<float>(center.first), static_cast<float>(center.second), 0.0f));
}

void Avatar::hide() {
    if (bgImgNode) {
        bgImgNode->SetShow(false);
        rootNode.DetachNode(*bgImgNode);
    }
    if (imgNode) {
        imgNode->SetShow(false);
        rootNode.DetachNode(*imgNode);
    }
    if (g_touchEventManage_interface)
        g_touchEventManage_interface->RemoveListenEvent(engine::TouchType::Press, *this);
}

void Avatar::clear() {
    hide();
    cb = nullptr;
}

void Avatar::clickEvent() {
    if (!cb) return;
    const auto [x, y] = getCenter();
    // A player without an id is reported as a default Json, so the tap itself is still passed on.
    cb(player && player->uid ? Json(*player->uid) : Json(), x, y);
}

std::pair<double, double> Avatar::getSize() const {
    return bgImgNode ? bgImgNode->getShowSize() : std::pair<double, double>{0, 0};
}

}  // namespace zarvoroot
