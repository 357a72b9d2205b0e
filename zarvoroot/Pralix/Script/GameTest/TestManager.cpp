/*
 * Lays out two buttons and turns their indexes into case lists on the runner it was given. The
 * runner is held by reference and must outlive this object.
 */
#include "zarvoroot/Pralix/Script/GameTest/TestManager.h"

#include "zarvoroot/Pralix/Script/GameTest/UnitTestManager.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

TestManager::TestManager(UnitTestManager& cases) : cases_(cases) {
    rootNode.SetLocalPosition(engine::Vec3(0.0f));
    btn1 = std::make_unique<TestBtn>(1);
    btn2 = std::make_unique<TestBtn>(2);
    // With the origin at the screen's centre, this puts the button's upper edge on the screen's:
    // height 1920 and button height 79 give 960 - 39.5 = 920.5.
    const double y = baseConstants().screenhight / 2 - btn1->btnHei / 2;
    const double x1 = -150;
    btn1->setPosition(engine::Vec3(static_cast<float>(x1), static_cast<float>(y), 0.0f));
    // Both positions are centres, so one button width plus 50 leaves a gap of 50: at width 200 the
    // second centre is -150 + 200 + 50 = 100.
    btn2->setPosition(engine::Vec3(static_cast<float>(x1 + btn1->btnWid + 50), static_cast<float>(y), 0.0f));
    btn1->setClickCallBack(this);
    btn2->setClickCallBack(this);
    rootNode.AttachNode(btn1->rootNode);
    rootNode.AttachNode(btn2->rootNode);
}

void TestManager::clickEvent(std::optional<int64_t> index) {
    if (!index) return;
    debug_log("TestBtn:clickEvent indx = %d", *index);
    if (*index == 1)
        cases_.testCandySpine();
    else if (*index == 2)
        cases_.testMonsterSpine();
}

void TestManager::onTouch(const engine::Vec2& pixel) {
    // A hit on the panel carries no index, so clickEvent() returns at once.
    if (isSelected(pixel)) clickEvent(std::nullopt);
}

void TestManager::clearPanel() {
    if (!panel) return;
    panel->SetShow(false);
    panel.reset();
    // Dropped with the picture, or the area would still count as hit after the panel is gone.
    hitRect.reset();
}

}  // namespace zarvoroot
