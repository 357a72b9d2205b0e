// The facades that stand in for widgets not drawn yet: the reports they owe, the cells their widgets
// take at call time, and the state they keep.
#include <gtest/gtest.h>

#include "ScreenFixture.h"

using namespace zarvoroot;
namespace gc = GameConstants;

namespace {

class ScreenFacadesTest : public zarvoroot::testing::ScreenTest {
  protected:
    CandyInterface::CandyPtr candy(int64_t r, int64_t c) { return screen->candies().getCandy(r, c); }
    static BombListPtr bombs(std::vector<BeanBombInfoPtr> list) {
        auto out = std::make_shared<BombList>();
        for (auto& b : list) (*out)[std::to_string(b->pos->row) + "x" + std::to_string(b->pos->column)] = b;
        return out;
    }
    static BeanBombInfoPtr bomb(int64_t r, int64_t c, int64_t type, int64_t end = gc::BombEndType::CLEAR) {
        auto b = std::make_shared<BeanBombInfo>(makePos(r, c), type);
        b->bombEndType = end;
        return b;
    }
    static BeanTraceListPtr straightFall(int64_t column, int64_t from, int64_t to) {
        auto legs = std::make_shared<BeanTraceList>();
        legs->push_back(BeanTraceLeg{makePos(from, column), makePos(to, column)});
        return legs;
    }
};

}  // namespace

TEST_F(ScreenFacadesTest, ASwapExchangesTheCellsAtOnceAndReportsBothArrivalsNextFrame) {
    auto left = candy(3, 4), right = candy(3, 5);
    screen->swapCandy(makePos(3, 4), makePos(3, 5));
    EXPECT_EQ(candy(3, 5), left);
    EXPECT_EQ(candy(3, 4), right);
    EXPECT_EQ(left->column, 5);
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_TRUE(screen->busy());
    EXPECT_EQ(frames(2), (Lines{"1: swapCandyDidFinish 3x5 3x4 3x5", "1: swapCandyDidFinish 3x4 3x4 3x5"}));
    EXPECT_FALSE(screen->busy());
}

TEST_F(ScreenFacadesTest, ASwapWithACellWithoutWidgetReportsThatArrivalAtOnce) {
    auto moving = candy(1, 1);
    screen->swapCandy(makePos(1, 1), makePos(0, 1));
    EXPECT_EQ(receiver->calls, Lines{"swapCandyDidFinish 1x1 1x1 0x1"});
    EXPECT_EQ(candy(0, 1), moving);
    EXPECT_EQ(candy(1, 1), nullptr);
    EXPECT_EQ(frames(2), Lines{"1: swapCandyDidFinish 0x1 1x1 0x1"});
}

TEST_F(ScreenFacadesTest, ATurnMovesTheFourWidgetsOneStepAndReportsFourArrivals) {
    auto a = candy(2, 2), b = candy(2, 3), c = candy(3, 3), d = candy(3, 2);
    screen->turntableAni(makePos(2, 2), gc::turntabletype::CLOCKWISE);
    EXPECT_EQ(candy(2, 3), a);
    EXPECT_EQ(candy(3, 3), b);
    EXPECT_EQ(candy(3, 2), c);
    EXPECT_EQ(candy(2, 2), d);
    EXPECT_EQ(frames(1), (Lines{"1: turntableDidFinish 2x3", "1: turntableDidFinish 3x3",
                                "1: turntableDidFinish 3x2", "1: turntableDidFinish 2x2"}));
    screen->turntableAni(makePos(2, 2), gc::turntabletype::CLOCKWISE + 1);
    EXPECT_EQ(candy(2, 2), a);
    EXPECT_EQ(candy(3, 2), d);
}

TEST_F(ScreenFacadesTest, AColumnFallKeepsTheWidgetsAndTheSpareStack) {
    auto w1 = candy(1, 2), w2 = candy(2, 2), w3 = candy(3, 2), exploded = candy(4, 2);
    screen->showCandyBomb(bombs({bomb(4, 2, gc::BombType::NORMAL)}));
    frames(1);
    EXPECT_FALSE(exploded->shown);
    const size_t spares = screen->candies().spareCount();
    screen->startDropCandyTrace(straightFall(2, 3, 4), makePos(3, 2), makePos(4, 2), 2, 1);
    screen->startDropCandyTrace(straightFall(2, 2, 3), makePos(2, 2), makePos(3, 2), 2, 1);
    screen->startDropCandyTrace(straightFall(2, 1, 2), makePos(1, 2), makePos(2, 2), 2, 1);
    screen->startDropCandyTrace(straightFall(2, 0, 1), makePos(0, 2), makePos(1, 2), 5, 1);
    EXPECT_EQ(candy(4, 2), w3);
    EXPECT_EQ(candy(3, 2), w2);
    EXPECT_EQ(candy(2, 2), w1);
    EXPECT_EQ(candy(1, 2), exploded);
    EXPECT_TRUE(exploded->shown);
    EXPECT_EQ(exploded->type, 5);
    EXPECT_EQ(screen->candies().spareCount(), spares);
    EXPECT_EQ(frames(1), (Lines{"1: dropCandyDidFinish 3x2 4x2", "1: dropCandyDidFinish 2x2 3x2",
                                "1: dropCandyDidFinish 1x2 2x2", "1: dropCandyDidFinish 0x2 1x2"}));
}

TEST_F(ScreenFacadesTest, ExplosionsReportTheirStagesAndColourBombsStartTheirGlow) {
    auto list = bombs({bomb(1, 1, gc::BombType::NORMAL), bomb(2, 2, gc::BombType::HOR),
                       bomb(3, 3, gc::BombType::RAY), bomb(4, 4, gc::BombType::PKG, gc::BombEndType::SHOW)});
    screen->showCandyBomb(list);
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_EQ(frames(4), (Lines{"1: candyBombDidFinish 1x1", "1: showCandyShowFinishPart1 2x2",
                                "1: showCandyShowFinishPart1 3x3", "1: showCandyShowFinishPart1 4x4",
                                "1: showRayShowFinish 3x3", "2: showCandyShowFinishPart2 2x2",
                                "2: showCandyShowFinishPart2 3x3", "2: showCandyShowFinishPart2 4x4",
                                "3: candyBombDidFinish 2x2", "3: candyBombDidFinish 4x4"}));
    EXPECT_FALSE(candy(1, 1)->shown);
    EXPECT_FALSE(candy(3, 3)->shown);
    EXPECT_TRUE(candy(4, 4)->shown);
}

TEST_F(ScreenFacadesTest, ExplosionsAndBirthsOfCellsWithoutWidgetReportAtOnce) {
    screen->showCandyBomb(bombs({bomb(0, 3, gc::BombType::NORMAL)}));
    screen->showSpecialCandy(makePos(-1, 3), 2, gc::SpecCandyType::PACKING);
    EXPECT_EQ(receiver->calls, (Lines{"candyBombDidFinish 0x3", "specCandyShowFinish -1x3"}));
    screen->showSpecialCandy(makePos(2, 3), 2, gc::SpecCandyType::PACKING);
    EXPECT_EQ(candy(2, 3)->subtype, gc::SpecCandyType::PACKING);
    EXPECT_EQ(frames(1), Lines{"1: specCandyShowFinish 2x3"});
}

TEST_F(ScreenFacadesTest, AReshuffleFlipShowsTheNewTypeThenReports) {
    screen->showNewCandy(2, 2, 2, 6);
    EXPECT_EQ(frames(3), Lines{"2: newCandyCreateFinish 2x2"});
    EXPECT_EQ(candy(2, 2)->type, 6);
}

TEST_F(ScreenFacadesTest, HintsEndWithTheStillLook) {
    screen->showMoveTip(0, makePos(1, 1));
    screen->showMoveTip(1, makePos(1, 2));
    EXPECT_EQ(candy(1, 1)->look, CandyInterface::Look::Hint);
    EXPECT_EQ(candy(1, 2)->look, CandyInterface::Look::Highlight);
    screen->setCandyNormalByPosList(std::make_shared<PosList>(PosList{makePos(1, 1), makePos(1, 2)}));
    EXPECT_EQ(candy(1, 1)->look, CandyInterface::Look::Still);
    EXPECT_EQ(candy(1, 2)->look, CandyInterface::Look::Still);
}

TEST_F(ScreenFacadesTest, TheReadyGoReportsAfterItsBannerGoesAndAResetCancelsIt) {
    screen->showBanner(gc::BannerType::READY_GO);
    EXPECT_EQ(frames(2), Lines{"1: readyGoDidFinish"});
    EXPECT_TRUE(screen->banners().banners().empty());
    screen->showBanner(gc::BannerType::READY_GO);
    screen->reset();
    EXPECT_TRUE(frames(2).empty());
}

TEST_F(ScreenFacadesTest, AvatarsAreLaidOutInTheTopCornersAndReportedAtOnce) {
    screen->setGameVSType(gc::vstype::GAME_VS_ONLINE);
    auto players = std::make_shared<BeanUserInfoList>();
    for (const char* uid : {"7", "8", "9"})
        players->push_back(std::make_shared<BeanUserInfo>(Json{{"uid", uid}}));
    screen->showPlayers(players);
    EXPECT_EQ(receiver->calls, Lines{"didFinishInitAvatar 3"});
    const auto& placed = screen->avatars().players();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].x, -360 + 70);
    EXPECT_EQ(placed[1].x, 360 - 70);
    EXPECT_EQ(placed[2].x, -360 + 70);
    EXPECT_EQ(placed[0].y, 850 - 240);
    screen->reset();
    EXPECT_TRUE(screen->avatars().players().empty());
}

TEST_F(ScreenFacadesTest, AWonGameAsksForTheBonusVoiceBeforeItsEnd) {
    screen->showGameOverInfo(true);
    EXPECT_EQ(frames(3), Lines{"2: showGameOverInfoFinish"});
    EXPECT_EQ(host.callsNamed("SendDataWithCode").size(), 1u);
    screen->showGameOverInfo(false);
    EXPECT_EQ(frames(2), Lines{"1: showGameOverInfoFinish"});
}

TEST_F(ScreenFacadesTest, RaysAndStepRewardsReportTheirStages) {
    auto start = bomb(3, 3, gc::BombType::RAY);
    screen->startCandyRay(start, std::make_shared<PosList>(PosList{makePos(1, 1), makePos(5, 5)}));
    screen->showStepReward(makePos(2, 2));
    screen->showRayToRayBomb(makePos(4, 4));
    Lines lines = frames(9);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4),
              (Lines{"1: candyRayFinish 3x3 1x1", "1: candyRayFinish 3x3 5x5", "1: stepRewardStep1Finish 2x2",
                     "1: RayToRayBombFinish 4x4 1"}));
    EXPECT_EQ(lines[4], "2: stepRewardStep2Finish 2x2");
    EXPECT_EQ(lines.back(), "9: RayToRayBombFinish 4x4 9");
}
