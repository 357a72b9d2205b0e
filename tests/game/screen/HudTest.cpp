// The head-up display of the game screen: the level panel with its star bar, the duel's bars and clock.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/GameInfo/HudText.h"
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"

using namespace zarvoroot;
namespace gc = GameConstants;

namespace {

// These tests run in level play, the mode the screen is in before setGameVSType() is called;
// DuelHudTest switches the same screen to a duel.
class HudTest : public zarvoroot::testing::ScreenTest {
  protected:
    GameInfoInterface& panel() { return screen->gameInfo(); }
    // A widget that is not shown reads as "hidden" whatever animation it still holds, so one
    // comparison checks both its visibility and its animation.
    static std::string playing(const BaseSpineNode& w) {
        return w.isshow ? w.nowAnimationName.value_or("") : "hidden";
    }
    static BeanCountMapPtr counts(BeanCountMap m) { return std::make_shared<BeanCountMap>(std::move(m)); }
    // The third argument, a target score of 0, leaves the panel to the candy and obstacle goals; a
    // positive one would take their place.
    void levelStart(int64_t step, BeanCountMapPtr candies, BeanCountMapPtr obstacles = nullptr) {
        screen->showWinGameInfo(7, step, 0, candies, obstacles, nullptr, std::nullopt, std::nullopt);
    }
};

}  // namespace

// Only the last three digits are split off, so 1234567 gets no second comma. They keep their
// leading zeros, or 1005 would read "1,5".
TEST(ScoreTextTest, ThousandsTakeOneCommaAndThreeDigits) {
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0"},        {999, "999"},        {1000, "1,000"},       {1005, "1,005"},
        {1050, "1,050"}, {999999, "999,999"}, {1234567, "1234,567"},
    };
    for (const auto& [score, text] : cases) EXPECT_EQ(scoreText(score), text) << score;
}

// Only 10 and 5 start a tip. No frame runs between the calls, so 9 and 6 still show the tip that
// 10 started, and 5 replaces it with its own.
TEST_F(HudTest, StepTipsPlayOnlyAtTenAndFiveAndNotAfterTheGameEnded) {
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {11, "hidden"},
        {10, "txt_showthesteptip"},
        {9, "txt_showthesteptip"},
        {6, "txt_showthesteptip"},
        {5, "txt_showthesteptip2"},
    };
    levelStart(12, counts({{1, 3}}));
    for (const auto& [step, tip] : cases) {
        screen->updateUserStep(step);
        EXPECT_EQ(*panel()._useStep.shown(), std::to_string(step));
        EXPECT_EQ(playing(*panel().showStepLayer), tip) << step;
    }
    frames(70);
    EXPECT_EQ(playing(*panel().showStepLayer), "hidden");
    EXPECT_EQ(panel().stage, GameInfoInterface::STAGE_IDLE);
    screen->showGameOverInfo(false);
    // Lets the game-over animation play out, so that the tips below are held back by the ended
    // game and not by an animation in progress.
    frames(70);
    for (int64_t step : {10, 5}) {
        screen->updateUserStep(step);
        EXPECT_EQ(playing(*panel().showStepLayer), "hidden");
    }
}

// A win plays two animations in a row and reports its finish only after the second. The host has
// received its one SendDataWithCode call by the time the second plays, and no further one by the
// end.
TEST_F(HudTest, AWonLevelShowsSuccessThenBonusTimesWithOneVoiceAndOneFinish) {
    levelStart(20, counts({{1, 3}}));
    screen->showGameOverInfo(true);
    EXPECT_EQ(playing(*panel().gameOverLayer), "txt_success");
    // Eight frames of 0.125 s are 1 s, enough for the success animation to give way to the next,
    // with no report at the change.
    EXPECT_TRUE(frames(8, 0.125).empty());
    EXPECT_EQ(playing(*panel().gameOverLayer), "txt_bonustimes");
    EXPECT_EQ(host.callsNamed("SendDataWithCode").size(), 1u);
    EXPECT_EQ(frames(16, 0.125), Lines{"8: showGameOverInfoFinish"});
    EXPECT_EQ(playing(*panel().gameOverLayer), "hidden");
    EXPECT_EQ(host.callsNamed("SendDataWithCode").size(), 1u);
    EXPECT_TRUE(panel().gameEnd);
}

TEST_F(HudTest, ALostLevelShowsItsOneAnimationAndFinishesOnce) {
    levelStart(20, counts({{1, 3}}));
    screen->showGameOverInfo(false);
    EXPECT_EQ(playing(*panel().gameOverLayer), "txt_lost");
    // Sixteen frames are 2 s and run on past the finish, so a repeated report would show up as a
    // second line.
    EXPECT_EQ(frames(16, 0.125), Lines{"8: showGameOverInfoFinish"});
    EXPECT_TRUE(host.callsNamed("SendDataWithCode").empty());
}

// Four candies already exceed the three places, so candy 4 and the obstacle both drop out, and the
// obstacle has no point to fly to. The number shown is the goal less what was collected: 5 - 2 =
// 3.
TEST_F(HudTest, TargetsShowAtMostThreeCountsAndTheDoneMark) {
    levelStart(20, counts({{1, 5}, {2, 6}, {3, 7}, {4, 8}}), counts({{1, 2}}));
    ASSERT_EQ(panel().targets().size(), 3u);
    EXPECT_EQ(panel().targets()[2].type, 3);
    EXPECT_EQ(playing(*panel().collecSPtList[0]), "collect_nor_1");
    EXPECT_EQ(*panel().numberList.at(1).shown(), "5");
    EXPECT_EQ(panel().getCollectPosition(1, 1), GameInfoInterface::iconPosition(3, 1));
    EXPECT_EQ(panel().getCollectPosition(2, 1), std::nullopt);

    screen->updateUserCollectInfo(counts({{1, 2}}));
    EXPECT_EQ(*panel().numberList.at(1).shown(), "3");
    // 9 collected against a goal of 5 must not show as -4: the number goes away and the done mark
    // stands in its place.
    screen->updateUserCollectInfo(counts({{1, 9}}));
    EXPECT_FALSE(panel().numberList.count(1));
    ASSERT_TRUE(panel().finishList.count(1));
    EXPECT_EQ(panel().finishList.at(1)->GetLocalPosition(), GameInfoInterface::countPosition(3, 1));
}

// A score target wins over candy goals. Candy 1 is passed in as well, but it gets no icon and no
// point for a flight.
TEST_F(HudTest, AScoreTargetShowsTheScoreAndNoIcons) {
    screen->showWinGameInfo(7, 20, 1005, counts({{1, 5}}), nullptr, nullptr, std::nullopt, std::nullopt);
    EXPECT_EQ(*panel()._targetScore.shown(), "1,005");
    EXPECT_TRUE(panel().targets().empty());
    EXPECT_EQ(playing(*panel().collecSPtList[0]), "hidden");
    EXPECT_EQ(panel().getCollectPosition(1, 1), std::nullopt);
}

// Kind 1 puts the type into the name, while kind 2 gives types 1 and 4 the same one. Goals of
// different kinds can share a name too, as (2, 3) and (3, 1) do, so a name does not identify a
// goal.
TEST_F(HudTest, IconNamesByKindAndType) {
    const std::vector<std::tuple<int64_t, int64_t, std::string>> cases = {
        {1, 5, "collect_nor_5"},  {2, 1, "collect_nor_11"}, {2, 4, "collect_nor_11"},
        {2, 2, "collect_nor_12"}, {2, 3, "collect_nor_13"}, {3, 1, "collect_nor_13"},
        {4, 1, "collect_nor_14"},
    };
    for (const auto& [kind, type, name] : cases)
        EXPECT_EQ(GameInfoInterface::getCollectAniName(kind, type), name);
}

// Obstacles 1 and 4 both play collect_nor_11. Their pulses have to be kept apart by more than the
// animation name, or the second would overwrite the first and leave one icon without its return to
// rest.
TEST_F(HudTest, PulsesOfIconsSharingAnAnimationEachReturnToRest) {
    levelStart(20, nullptr, counts({{1, 2}, {4, 2}}));
    screen->showCollectFinishAni(2, 1);
    screen->showCollectFinishAni(2, 4);
    EXPECT_EQ(panel().currentShowCollect.size(), 2u);
    frames(12, 0.1);
    EXPECT_TRUE(panel().currentShowCollect.empty());
    for (size_t slot : {0u, 1u}) {
        EXPECT_EQ(playing(*panel().collecSPtList[slot]), "collect_nor_11");
        // At rest an icon is held 0.001 s into its animation, so this also shows that it no longer
        // advances.
        EXPECT_NEAR(panel().collecSPtList[slot]->spine->elapsed(), 0.001, 1e-9);
    }
}

// A star needs two things: the head has reached its place and the score has reached its amount. At
// 1000 points the second star, which needs 900, waits only for the head, while the third stays
// dark on a full bar because it needs 5000.
TEST_F(HudTest, TheStarBarFillsForItsAnimationTimeAndLightsStarsByHeadAndScore) {
    auto stars = std::make_shared<BeanStarList>();
    for (auto [progress, score] : {std::pair<int64_t, int64_t>{50, 100}, {100, 900}, {100, 5000}})
        stars->push_back(BeanAdventureStarInfo(progress, score));
    screen->showWinGameInfo(7, 20, 0, counts({{1, 3}}), nullptr, stars, std::nullopt, std::nullopt);
    const AdventureProgressBar& bar = panel().starBar();
    screen->changebarProgress(gc::Side::Left, 120, 1000);
    EXPECT_EQ(*bar._score.shown(), "1,000");
    // A progress of 120 is cut to 100, the end of the bar.
    EXPECT_EQ(bar.progress, 100);
    // 3.334 s of fill at 0.125 s a frame: 27 frames, then the bar is set at its end.
    frames(26, 0.125);
    EXPECT_EQ(bar.barStage, AdventureProgressBar::PLAY_ANI);
    // 26 frames are 3.25 s, so the head is past the first star at 50 but still short of the second
    // at 100.
    EXPECT_TRUE(bar.showStar[0]);
    EXPECT_FALSE(bar.showStar[1]);
    // The 27th frame brings the total to 3.375 s and uses up the time, but the stage is left only
    // in the frame after it.
    frames(1, 0.125);
    EXPECT_EQ(bar.barStage, AdventureProgressBar::PLAY_ANI);
    EXPECT_NEAR(bar.barAniTime, 0, 1e-9);
    frames(1, 0.125);
    EXPECT_EQ(bar.barStage, AdventureProgressBar::IDLE);
    EXPECT_DOUBLE_EQ(bar.currentProgress, 100);
    EXPECT_EQ(playing(*bar.barTipLayer), "star_flow");
    EXPECT_EQ(bar.showStar, (std::array<bool, 3>{true, true, false}));
}

// The base fixture has built the screen by the time this constructor runs, so the switch acts on a
// finished screen and every test here begins in a duel.
class DuelHudTest : public HudTest {
  protected:
    DuelHudTest() { screen->setGameVSType(gc::vstype::GAME_VS_ONLINE); }
    const ProgressBar& bar(int side) { return *screen->progressBars().bar(side); }
};

TEST_F(DuelHudTest, ABarFromZeroToFullTakesItsAnimationTimeThenTipsAtTheEnd) {
    screen->changebarProgress(gc::Side::Right, 100, 2500);
    EXPECT_EQ(*bar(gc::Side::Right)._score.shown(), "2,500");
    // As with the star bar, the 27th frame uses up the fill time and the 28th ends the stage and
    // shows the tip.
    frames(27, 0.125);
    EXPECT_EQ(bar(gc::Side::Right).barStage, ProgressBar::PLAY_ANI);
    frames(1, 0.125);
    EXPECT_EQ(bar(gc::Side::Right).barStage, ProgressBar::IDLE);
    EXPECT_EQ(playing(*bar(gc::Side::Right).barTipLayer), "blood_flow2");
    EXPECT_EQ(playing(*bar(gc::Side::Right).warnLayer), "hidden");
    // The tip stands at the head of the fill, which for a full right bar is x = 60.
    const float fullEnd = static_cast<float>(360 - 20 - 280);
    EXPECT_FLOAT_EQ(bar(gc::Side::Right).barTipLayer->GetLocalPosition().x, fullEnd);
}

// The cases run in order on the same two bars, so 94 is a step down from 95 and still shows the 95
// warning. The tip changes its look between 13 and 14. The warning is gone at 100, and a negative
// progress looks like a nearly empty bar.
TEST_F(DuelHudTest, TipAndWarningLooksFollowTheProgress) {
    struct Case {
        int64_t progress;
        std::string ownTip, otherTip, ownWarn, otherWarn;
    };
    const std::vector<Case> cases = {
        {13, "blood_just_flow", "blood_just_flow2", "hidden", "hidden"},
        {14, "blood_flow", "blood_flow2", "hidden", "hidden"},
        {95, "blood_flow", "blood_flow2", "blood_sprint_left_95", "blood_sprint_right_95"},
        {94, "blood_flow", "blood_flow2", "blood_sprint_left_95", "blood_sprint_right_95"},
        {99, "blood_flow", "blood_flow2", "blood_sprint_left_99", "blood_sprint_right_99"},
        {100, "blood_flow", "blood_flow2", "hidden", "hidden"},
        {-5, "blood_just_flow", "blood_just_flow2", "hidden", "hidden"},
    };
    for (const auto& c : cases) {
        screen->changebarProgress(gc::Side::Left, c.progress, 10);
        screen->changebarProgress(gc::Side::Right, c.progress, 10);
        // 4 s is longer than a fill from empty to full, so the looks are read when the bars have
        // come to rest.
        frames(40, 0.1);
        EXPECT_EQ(playing(*bar(gc::Side::Left).barTipLayer), c.ownTip) << c.progress;
        EXPECT_EQ(playing(*bar(gc::Side::Right).barTipLayer), c.otherTip) << c.progress;
        EXPECT_EQ(playing(*bar(gc::Side::Left).warnLayer), c.ownWarn) << c.progress;
        EXPECT_EQ(playing(*bar(gc::Side::Right).warnLayer), c.otherWarn) << c.progress;
    }
}

TEST_F(DuelHudTest, TheClockShowsItsDigitsFrozenThenRunningAndOneDigitBelowTen) {
    auto digits = [this] {
        std::vector<std::pair<std::string, float>> out;
        // A hidden digit reads as x 0, so a place left over from an earlier time does not disturb
        // the comparison.
        for (const auto& d : screen->clock().clock()->layerList)
            out.emplace_back(playing(*d), d->isshow ? d->GetLocalPosition().x : 0.0f);
        return out;
    };
    using Digits = std::vector<std::pair<std::string, float>>;
    screen->startCountDown(60, true);
    // Digits stand 16 apart and are centred on 0: two of them start at -8, a single one stands at
    // 0, and a three-digit time such as 120 starts at -16.
    EXPECT_EQ(digits(), (Digits{{"countdown_nor_6", -8}, {"countdown_nor_0", 8}}));
    // A frozen digit is held at 0.001 s; when the clock is released, the new digits begin at 0
    // instead.
    EXPECT_NEAR(screen->clock().clock()->layerList[0]->spine->elapsed(), 0.001, 1e-9);
    screen->startCountDown(std::nullopt, false);
    EXPECT_TRUE(screen->clock().isStart());
    EXPECT_EQ(digits(), (Digits{{"countdown_nor_5", -8}, {"countdown_nor_9", 8}}));
    EXPECT_NEAR(screen->clock().clock()->layerList[0]->spine->elapsed(), 0, 1e-9);
    // Below ten the look changes along with the layout: one centred digit with an "unnor"
    // animation, and the second layer hidden.
    screen->changeTime(9);
    EXPECT_EQ(digits(), (Digits{{"countdown_unnor_9", 0}, {"hidden", 0}}));
    for (std::optional<int64_t> t :
         {std::optional<int64_t>(0), std::optional<int64_t>(-4), std::optional<int64_t>()}) {
        // Zero, a negative and a missing time are all drawn as a single 0.
        screen->changeTime(t);
        EXPECT_EQ(digits(), (Digits{{"countdown_unnor_0", 0}, {"hidden", 0}}));
    }
    screen->changeTime(120);
    EXPECT_EQ(digits(), (Digits{{"countdown_nor_1", -16}, {"countdown_nor_2", 0}}));
}

TEST_F(DuelHudTest, AResetWhileABarFillsLeavesBothBarsHiddenForTheNextLevelGame) {
    screen->changebarProgress(gc::Side::Left, 60, 1200);
    screen->changebarProgress(gc::Side::Right, 30, 700);
    // Half a second is far less than a fill takes, so both bars are still moving when the reset
    // comes.
    frames(4, 0.125);
    screen->reset();
    screen->setGameVSType(gc::vstype::GAME_VS_LOCAL);
    // 5 s is longer than the rest of the fill, so an animation that survived the reset would have
    // time to finish and show its tip again.
    frames(40, 0.125);
    for (int side : {gc::Side::Left, gc::Side::Right}) {
        const ProgressBar& b = bar(side);
        EXPECT_EQ(b.barStage, ProgressBar::IDLE) << side;
        for (const BaseSpineNode* w :
             {b.barLayer.get(), b.barTipLayer.get(), b.startLayer.get(), b.warnLayer.get()})
            EXPECT_EQ(playing(*w), "hidden") << side;
        // The score may have no node at all or a hidden one; both count as not shown.
        EXPECT_TRUE(!b._score.node || !b._score.node->isshow) << side;
    }
    // The next duel starts from empty bars.
    screen->setGameVSType(gc::vstype::GAME_VS_ONLINE);
    EXPECT_EQ(playing(*bar(gc::Side::Left).barLayer), "blood_left");
    EXPECT_EQ(bar(gc::Side::Left).progress, 0);
}

// Counts the visible digits together with the clock's background, because a clock that is half
// hidden or half restored would pass a check of only one of them.
TEST_F(DuelHudTest, AfterADuelALevelGameShowsNoClockAndTheNextDuelShowsItWhole) {
    auto shown = [this] {
        const Clock& c = *screen->clock().clock();
        size_t digits = 0;
        for (const auto& d : c.layerList) digits += d->isshow ? 1 : 0;
        return std::pair{c.bgImgNode->isshow, digits};
    };
    screen->startCountDown(60, true);
    screen->startCountDown(std::nullopt, false);
    EXPECT_EQ(shown(), (std::pair<bool, size_t>{true, 2}));
    screen->reset();
    screen->setGameVSType(gc::vstype::GAME_VS_LOCAL);
    // One time with two digits and one with a single digit are tried, as they use different
    // layers; in level play neither may bring the clock back.
    for (std::optional<int64_t> t : {std::optional<int64_t>(45), std::optional<int64_t>(7)}) {
        screen->changeTime(t);
        frames(2, 0.5);
        EXPECT_EQ(shown(), (std::pair<bool, size_t>{false, 0}));
    }
    screen->reset();
    screen->setGameVSType(gc::vstype::GAME_VS_ONLINE);
    // The next duel has to restore the background and both digits, and the second digit must still
    // go away below ten.
    screen->startCountDown(90, true);
    EXPECT_EQ(shown(), (std::pair<bool, size_t>{true, 2}));
    screen->changeTime(8);
    EXPECT_EQ(shown(), (std::pair<bool, size_t>{true, 1}));
}

TEST_F(DuelHudTest, AvatarsReportTheirLayoutInOrderAndTheirTapsUntilTheReset) {
    auto players = std::make_shared<BeanUserInfoList>();
    for (const char* uid : {"7", "8"})
        players->push_back(
            std::make_shared<BeanUserInfo>(Json{{"uid", uid}, {"avatar", "https://a/" + std::string(uid)}}));
    // The pictures need their size before showPlayers(), since the width and height in the
    // reported layout are those of the picture.
    world.resources().catalogue().setPicture(UIGlobal::avatar::bg_female, {110, 110});
    world.resources().catalogue().setPicture(UIGlobal::avatar::bg_male, {110, 110});
    std::vector<BeanAvatarDetailInfo> layout;
    // Copies the reported list out, so the layout can be compared as data and adds no line to the
    // recorded calls. `out` has to be set before showPlayers(), because the report comes inside
    // that call.
    struct Layout : zarvoroot::testing::RecordingReceiver {
        std::vector<BeanAvatarDetailInfo>* out;
        void didFinishInitAvatar(const std::vector<BeanAvatarDetailInfo>& list) override { *out = list; }
    };
    auto layoutReceiver = std::make_shared<Layout>();
    layoutReceiver->out = &layout;
    screen->setCallBack(layoutReceiver);
    screen->showPlayers(players);
    ASSERT_EQ(layout.size(), 2u);
    EXPECT_EQ(layout[0].uid, "7");
    EXPECT_EQ(layout[1].uid, "8");
    EXPECT_EQ((std::vector<double>{layout[0].w, layout[0].h, layout[0].x, layout[0].y}),
              (std::vector<double>{110, 110, -360 + 70, 850 - 240}));
    // The second avatar mirrors the first: x is 290 where the first has -290.
    EXPECT_EQ(layout[1].x, 360 - 70);
    const auto& avatars = screen->avatars().players();
    EXPECT_EQ(avatars[0]->bgImgNode->image_size->x, 110);
    EXPECT_TRUE(avatars[0]->imgNode->_cur_show);

    const engine::Vec2 half = world.windowSize() / 2.0f;
    // Turns design coordinates with their origin in the centre into fractions of half the window,
    // so a point on the right edge becomes x = 1. A tap is a press and a release at the same
    // point.
    auto tap = [&](double x, double y) {
        const engine::Vec2 at(static_cast<float>(x) / half.x, static_cast<float>(y) / half.y);
        screen->OnTouch({{{0, engine::TouchType::Press, at}}});
        screen->OnTouch({{{0, engine::TouchType::Release, at}}});
    };
    // 20 off the centre in both directions is still inside the 110 by 110 picture, which reaches
    // 55 each way.
    tap(360 - 70 + 20, 850 - 240 - 20);
    EXPECT_EQ(layoutReceiver->calls, Lines{"avatarClickEvent \"8\""});
    layoutReceiver->calls.clear();
    tap(0, 0);
    EXPECT_TRUE(layoutReceiver->calls.empty());
    screen->reset();
    // Aims at the exact centre of where the second avatar stood, so the silence comes from the
    // reset and not from a miss.
    tap(360 - 70, 850 - 240);
    EXPECT_TRUE(layoutReceiver->calls.empty());
}
