// The harness's buttons and its text overlay, driven by touches and by the host's text pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/screen/ScreenFixture.h"
#include "platform/engine/scene/SceneQuery.h"
#include "platform/host/PictureFile.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Monster/MonsterInterface.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/testWin/TestWinInterface.h"
#include "zarvoroot/Pralix/Script/GameTest/TestManager.h"
#include "zarvoroot/Pralix/Script/GameTest/UnitTestManager.h"
#include "zarvoroot/common/script/base/AppInvoker.h"

namespace zarvoroot::testing {
namespace {

// Each test makes its own TestManager, so its buttons exist only for that test. Touches go in
// through the screen and not to a button directly, which covers the way from the window to the
// button as well.
class DebugPanelTest : public ScreenTest {
  protected:
    // A press and a release at a pixel from the window centre.
    void tap(const engine::Vec3& pixel) {
        // Touch positions are given as fractions of half the window, from -1 to 1. In a window 720
        // pixels wide, a pixel x of -150 would become -150 / 360, or about -0.417.
        const engine::Vec2 half = world.windowSize() / 2.0f;
        for (auto type : {engine::TouchType::Press, engine::TouchType::Release}) {
            engine::TouchPoint p;
            p.type = type;
            p.position = engine::Vec2(pixel.x, pixel.y) / half;
            // The press and the release arrive as two separate touch events, one point in each.
            screen->OnTouch(engine::TouchInfo{{p}});
        }
    }
    MonsterInterface monsters;
    UnitTestManager runner{*screen, monsters};
};

TEST_F(DebugPanelTest, TheButtonsSitAtTheTopOfTheScreenFiftyPixelsApart) {
    TestManager panel(runner);
    const double s = baseConstants().globalscale;
    EXPECT_DOUBLE_EQ(panel.btn1->btnWid, 200 * s);
    EXPECT_DOUBLE_EQ(panel.btn1->btnHei, 79 * s);
    const engine::Vec3 p1 = panel.btn1->rootNode.GetLocalPosition(),
                       p2 = panel.btn2->rootNode.GetLocalPosition();
    EXPECT_FLOAT_EQ(p1.x, -150);
    // The position is the button's centre, so half its height is taken off to bring the upper edge
    // level with the top of the screen. At a scale of 1 the centre is 39.5 below the top.
    EXPECT_FLOAT_EQ(p1.y, static_cast<float>(baseConstants().screenhight / 2 - panel.btn1->btnHei / 2));
    // From centre to centre there is one button width plus the gap. The width is scaled but the 50
    // is not: at a scale of 1 this gives 250, at a scale of 2 it gives 450.
    EXPECT_FLOAT_EQ(p2.x - p1.x, static_cast<float>(panel.btn1->btnWid + 50));
    EXPECT_EQ(p2.y, p1.y);
    EXPECT_EQ(panel.btn1->getLayer(), 1);
    EXPECT_EQ(panel.btn2->getLayer(), 2);
    EXPECT_TRUE(panel.btn1->btn->isshow);
}

TEST_F(DebugPanelTest, ButtonOneShowsBannerOneWithinASecondAndButtonTwoWaitsForIt) {
    TestManager panel(runner);
    // The characters have to exist, so that an attack started by button 2 would be visible in
    // their animation.
    monsters.showMonster();
    tap(panel.btn1->rootNode.GetLocalPosition());
    // Button 2 while button 1's list runs starts nothing.
    tap(panel.btn2->rootNode.GetLocalPosition());
    main.OnTimeCallback();
    EXPECT_EQ(screen->banners().banners(), std::vector<int64_t>{1});
    main.OnTimeCallback();
    main.OnTimeCallback();
    EXPECT_EQ(main.timer(UnitTestManager::kTimerId), nullptr);
    // The early tap on button 2 left nothing behind: its list neither ran beside the first nor
    // waited for it to end.
    EXPECT_EQ(monsters.monster(1)->spine->spine->playing(), "");
    // Now button 2 plays its list: the swap, then the attack.
    tap(panel.btn2->rootNode.GetLocalPosition());
    for (int i = 0; i < 3; ++i) main.OnTimeCallback();
    EXPECT_EQ(monsters.monster(1)->spine->spine->playing(), "c4");
}

TEST_F(DebugPanelTest, ThePanelsOwnTouchStartsNothingWithoutAPanel) {
    TestManager panel(runner);
    EXPECT_FALSE(panel.isSelected({0, 0}));
    // The touch handler is called directly here, past the buttons, and must not set the timer.
    panel.onTouch({0, 0});
    panel.clearPanel();
    EXPECT_EQ(main.timer(UnitTestManager::kTimerId), nullptr);
    // A tap beside the buttons reaches neither.
    tap(engine::Vec3(-300, 0, 0));
    EXPECT_EQ(main.timer(UnitTestManager::kTimerId), nullptr);
}

// The overlay's texts are pictures that the host draws. Setting a line only sends a task, and the
// text can appear once drawTexts has written the picture and reported the task as done, so tests
// can hold a line in between for as long as they like.
class TestWinInterfaceTest : public ScreenTest {
  protected:
    using Line = TestWinInterface::Line;
    // Plays the host: draws the picture of every text task sent so far and completes it, in the order
    // of the tasks or the newest first.
    void drawTexts(bool newestFirst = false) {
        // The host keeps the tasks of earlier calls too, so this list holds both finished and
        // waiting ones.
        auto tasks = host.tasksOfType(_TASK_OP_SHOW_TEXT);
        if (newestFirst) std::reverse(tasks.begin(), tasks.end());
        for (const auto& task : tasks) {
            // The insert fails for an id that is already known, so a task is completed once
            // however often drawTexts runs.
            if (!done_.insert(task.opid).second) continue;
            auto body = nlohmann::json::parse(task.text);
            // The file has to be in place before the task is reported as finished, since that
            // report is what lets the overlay load it.
            ASSERT_TRUE(
                ::host::writePicture(world.files(), "root:" + body["dest"].get<std::string>(), 10, 10));
            main.onAppTaskFinish(task.opid, true, std::nullopt);
        }
    }
    // The picture the last text task asked for.
    std::string lastTextPicture() const {
        // At least one text task must have been sent before, as back() needs a list that is not
        // empty.
        auto body = nlohmann::json::parse(host.tasksOfType(_TASK_OP_SHOW_TEXT).back().text);
        return "root:" + body["dest"].get<std::string>();
    }
    // The host-drawn texts on the screen.
    std::set<std::string> shownTexts() {
        std::set<std::string> out;
        // The prefix check keeps only the pictures under text/, which leaves out the game's own
        // art.
        for (const auto& w : engine::shownWidgets(world))
            if (w.picture.rfind("root:text/", 0) == 0) out.insert(w.picture);
        return out;
    }
    TestWinInterface overlay;
    std::set<int64_t> done_;
};

TEST_F(TestWinInterfaceTest, LimitsOfNoneAndEmptyTargetsReadAsNone) {
    overlay.initialize();
    // A limit of 0 reads as none for time and steps, while the score line keeps its count, 0 of
    // 500.
    overlay.setWinCondition(0, 0, 500, {}, {});
    EXPECT_EQ(overlay.text(Line::Time), "时间限制:无");
    EXPECT_EQ(overlay.text(Line::Step), "步数限制:无");
    EXPECT_EQ(overlay.text(Line::Score), "分数限制:0/500");
    EXPECT_EQ(overlay.text(Line::Collect), "收集物品：无");
    EXPECT_EQ(overlay.text(Line::CollectObstacle), "收集障碍物：无");
}

TEST_F(TestWinInterfaceTest, LinesCountTowardsTheirLimitsAndListTargetsInTheirOwnOrder) {
    overlay.initialize();
    // Each target is a type and an amount. Type 3 is listed before type 1 and stays first in the
    // text, so the targets are not sorted by type.
    overlay.setWinCondition(60, 20, 1000, {{3, 5}, {12, 1}, {1, 2}}, {{4, 3}});
    overlay.setUserTime(7);
    overlay.setUserStep(4);
    overlay.setUserScore(340);
    // The calls give a type and the count reached: 2 of the 5 wanted for type 3. Type 1 is never
    // set and reads 0 of 2.
    overlay.setUserCollectCandy(3, 2);
    overlay.setUserCollectObstacle(4, 1);
    EXPECT_EQ(overlay.text(Line::Time), "时间限制:7/60");
    EXPECT_EQ(overlay.text(Line::Step), "步数限制:4/20");
    EXPECT_EQ(overlay.text(Line::Score), "分数限制:340/1000");
    // Type 12 has no name and adds nothing.
    EXPECT_EQ(overlay.text(Line::Collect), "收集物品： 狐狸-2/5    熊猫-0/2   ");
    EXPECT_EQ(overlay.text(Line::CollectObstacle), "收集障碍物： 石头-1/3   ");
    overlay.showGameOverInfo(false);
    EXPECT_EQ(overlay.text(Line::GameOver), "游戏失败");
    overlay.showGameOverInfo(true);
    EXPECT_EQ(overlay.text(Line::GameOver), "游戏胜利");
}

TEST_F(TestWinInterfaceTest, ALineSetAgainBeforeItsTextIsDrawnEndsWithOnlyTheNewestText) {
    overlay.initialize();
    int64_t score = 0;
    // The score rises through both rounds, so each text is new. The first round draws 1 and then
    // has 2 and 3 waiting together; the second draws 4 and has 5 and 6 waiting.
    for (bool newestFirst : {false, true}) {
        SCOPED_TRACE(newestFirst ? "drawn newest first" : "drawn in order");
        overlay.setUserScore(++score);
        drawTexts();
        overlay.setUserScore(++score);
        overlay.setUserScore(++score);
        const std::string newest = lastTextPicture();
        // With the newest first, the older picture arrives last, and it must not replace or join
        // the newer text.
        drawTexts(newestFirst);
        EXPECT_EQ(shownTexts(), std::set<std::string>{newest});
    }
}

TEST_F(TestWinInterfaceTest, ANewLineHidesTheOldOneOnlyOnceItIsOnTheScreen) {
    overlay.initialize();
    overlay.setUserScore(10);
    drawTexts();
    const BaseAppTextNode* first = overlay.widget(Line::Score);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->image->isshow);
    overlay.setUserScore(20);
    const BaseAppTextNode* second = overlay.widget(Line::Score);
    // The old text stays up while the new picture is still missing, so the line never goes blank
    // between two values.
    EXPECT_TRUE(first->image->isshow);
    drawTexts();
    // The old text has gone from the screen.
    EXPECT_EQ(shownTexts(), std::set<std::string>{lastTextPicture()});
    EXPECT_TRUE(second->image->isshow);
    EXPECT_EQ(second->_layer, UIGlobal::layer_num::L_N_ROPE);
    // Heights count from the centre of the screen, so this line stands 10/32 of the height above
    // it: 400 on a screen 1280 high.
    EXPECT_FLOAT_EQ(second->_pos->y, static_cast<float>(baseConstants().screenhight * 10 / 32));
    // The text task asks for the overlay's look.
    auto body = nlohmann::json::parse(host.tasksOfType(_TASK_OP_SHOW_TEXT).back().text);
    EXPECT_NE(body.dump().find("Amaranth-Bold"), std::string::npos);
}

}  // namespace
}  // namespace zarvoroot::testing
