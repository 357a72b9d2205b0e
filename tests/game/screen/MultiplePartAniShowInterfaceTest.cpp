// The chained effects' facade: the parts of each effect, the milestones it reports and its pool.
#include "game/screen/ScreenFixture.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

// Drives the effects facade through the screen, with art loaded so that each part has a real
// animation to play. frames(n, step) runs n frames and returns the calls reported in them, each
// led by the frame's number counted from 1 within that call. Runners taken from the pool are
// looked up by their index among the running ones.
class MultiplePartAniShowInterfaceTest : public ScreenTest {
  protected:
    MultiplePartAniShowInterfaceTest() : ScreenTest(bannerArt()) {}
    MultiplePartAniShowInterface& fx() { return screen->effects(); }
    static BeanBombInfoPtr colourBomb(int64_t r, int64_t c) {
        return std::make_shared<BeanBombInfo>(makePos(r, c), gc::BombType::RAY);
    }
    // Cuts the frame number off, so "12: candyRayFinish 3x3 3x6" becomes "candyRayFinish 3x3 3x6".
    // It serves the flights whose arrival frame depends on the distance and is not pinned down
    // here.
    static Lines reports(const Lines& lines) {
        Lines out;
        for (const auto& line : lines) out.push_back(line.substr(line.find(": ") + 2));
        return out;
    }
    engine::Vec3 cell(int64_t r, int64_t c) { return screen->board().getBasePoint(r, c); }
};

TEST_F(MultiplePartAniShowInterfaceTest, AStepRewardGlowsAtTheCounterFliesToTheCellAndBurstsThere) {
    // The pool is full before the first effect; the same count at the end shows that the runner
    // came back.
    EXPECT_EQ(fx().pooled(), MultiplePartAniShowInterface::kPoolSize);
    fx().showStepReward(makePos(2, 2));
    GameMultiplePartShow* r = fx().runner(0);
    EXPECT_EQ(r->sprite().nowAnimationName, "reward_1");
    EXPECT_EQ(r->position(), fx().stepRewardStartPosition());
    // The bolt is fast enough to make the whole way in its first step, in the frame the glow ends.
    EXPECT_EQ(frames(2, kArtFrame), (Lines{"2: stepRewardStep1Finish 2x2", "2: stepRewardStep2Finish 2x2"}));
    // Both stages fell in frame 2, so the sprite is already on its last part, the burst, and
    // stands on the target cell.
    EXPECT_EQ(r->sprite().nowAnimationName, "reward_3");
    EXPECT_EQ(r->position(), cell(2, 2));
    // The end of the burst reports nothing; it only gives the runner back to the pool.
    EXPECT_TRUE(frames(10, kArtFrame).empty());
    EXPECT_FALSE(fx().busy());
    EXPECT_EQ(fx().pooled(), MultiplePartAniShowInterface::kPoolSize);
}

TEST_F(MultiplePartAniShowInterfaceTest, CollectKindsFollowTheItemAndItsType) {
    // Each row is the collect type, the item's type and the expected kind. An item of collect type
    // 2 with type 7 gives 17, while rope and stone share 11 and the two ices differ. For collect
    // types 3 and 4 the kinds here are 13 and 14.
    const std::vector<std::tuple<int64_t, int64_t, int64_t>> cases = {{1, 3, 3},
                                                                      {2, gc::BarrierType::ROPE, 11},
                                                                      {2, gc::BarrierType::ICE_1, 12},
                                                                      {2, gc::BarrierType::ICE_2, 13},
                                                                      {2, gc::BarrierType::STONE, 11},
                                                                      {2, 7, 17},
                                                                      {3, 1, 13},
                                                                      {4, 1, 14}};
    for (const auto& [collectType, type, kind] : cases) {
        SCOPED_TRACE(std::to_string(collectType) + "/" + std::to_string(type));
        EXPECT_EQ(MultiplePartAniShowInterface::collectKind(collectType, type), kind);
        // The name joins the kind and the part, so collect type 2 with type 7 gives
        // "collect_nor_17_2" for part 2.
        EXPECT_EQ(MultiplePartAniShowInterface::getCollectAniName(collectType, type, 2),
                  "collect_nor_" + std::to_string(kind) + "_2");
    }
    // The name of the third part carries no kind.
    EXPECT_EQ(MultiplePartAniShowInterface::getCollectAniName(2, 1, 3), "collect_all_3");
}

TEST_F(MultiplePartAniShowInterfaceTest, ATreasureBoxFliesFromItsCentreAndLeavesTheBoardAfterTheFirstPart) {
    screen->showBoxes(
        std::make_shared<BeanBoxList>(BeanBoxList{std::make_shared<BeanBox>(makePos(2, 2), 2, 3)}));
    // The centre is read before the flight starts, because the box is gone from the list two
    // frames later.
    const engine::Vec3 centre = screen->boxes().getCenterPoint(makePos(2, 2));
    const engine::Vec3 target(0, 500, 0);
    fx().showCollectInfo(4, 1, makePos(2, 2), target);
    GameMultiplePartShow* r = fx().runner(0);
    EXPECT_EQ(r->position(), centre);
    EXPECT_EQ(r->sprite().nowAnimationName, "collect_nor_14_1");
    frames(1, kArtFrame);
    // After one frame the first part still plays and the box is still listed. The second frame
    // starts part 2 and takes the box away in the same step, so the flying sprite replaces it
    // without a gap.
    EXPECT_EQ(screen->boxes().boxes()->size(), 1u);
    frames(1, kArtFrame);
    EXPECT_TRUE(screen->boxes().boxes()->empty());
    EXPECT_EQ(r->sprite().nowAnimationName, "collect_nor_14_2");
    // The flight's length in frames is left open; what counts is that one single report comes,
    // with the collect type and the type.
    EXPECT_EQ(reports(frames(20, kArtFrame)), Lines{"showCollectFinish 4 1"});
    EXPECT_FALSE(fx().busy());
}

TEST_F(MultiplePartAniShowInterfaceTest, TheColourCandyGlowLoopsUntilHiddenAndItsBoltsReportEachCell) {
    auto bomb = colourBomb(3, 3);
    fx().showRayCandy(bomb);
    EXPECT_EQ(frames(2, kArtFrame), Lines{"2: showRayShowFinish 3x3"});
    GameMultiplePartShow* glow = fx().rayShow(3, 3);
    ASSERT_NE(glow, nullptr);
    // An empty target list starts no bolt, so the glow remains the only runner. The two targets
    // below add one runner each, which makes three.
    fx().startCandyRay(bomb, std::make_shared<PosList>());
    EXPECT_EQ(fx().running(), 1u);
    fx().startCandyRay(bomb, std::make_shared<PosList>(PosList{makePos(3, 3), makePos(3, 6)}));
    EXPECT_EQ(fx().running(), 3u);
    Lines bolts = frames(12, kArtFrame);
    ASSERT_EQ(bolts.size(), 2u);
    // The first target is the bomb's own cell, so its bolt has no way to go and reports in frame
    // 2. The bolt to 3x6 has three cells to cross, so only its text is compared.
    EXPECT_EQ(bolts[0], "2: candyRayFinish 3x3 3x3");
    EXPECT_EQ(reports({bolts[1]}), Lines{"candyRayFinish 3x3 3x6"});
    // The glow outlives its bolts: twelve frames on it still plays its middle part and is not
    // idle, because only a hide ends it.
    EXPECT_EQ(glow->sprite().nowAnimationName, "bigrays2");
    EXPECT_FALSE(glow->isIdle());
    // No glow stands at 4x4, so this hide must leave the one at 3x3 alone; the next one moves that
    // to its closing part.
    fx().hideRayShow(makePos(4, 4));
    fx().hideRayShow(makePos(3, 3));
    EXPECT_EQ(glow->sprite().nowAnimationName, "bigrays3");
    // The closing part ends without a report, and its runner is released within these three
    // frames.
    EXPECT_TRUE(frames(3, kArtFrame).empty());
    EXPECT_EQ(fx().running(), 0u);
}

TEST_F(MultiplePartAniShowInterfaceTest, AShowThatANewOneOfItsCellDisplacesGoesBackToThePool) {
    fx().showRayCandy(colourBomb(3, 3));
    // A cell holds one glow at a time, so the second show takes the place of the first. If the
    // displaced runner were not given back, the pool would be short by two here instead of one.
    fx().showRayCandy(colourBomb(3, 3));
    EXPECT_EQ(fx().running(), 1u);
    EXPECT_EQ(fx().pooled(), MultiplePartAniShowInterface::kPoolSize - 1);
    // One report, not two: the displaced show never tells that it finished.
    EXPECT_EQ(frames(2, kArtFrame), Lines{"2: showRayShowFinish 3x3"});
}

TEST_F(MultiplePartAniShowInterfaceTest,
       TheRayToRayClearReportsItsNineStagesInOrderAndBurstsBehindTheCandies) {
    fx().showRayToRayBomb(makePos(4, 4));
    // The clear takes more than one runner; the one at index 1 is the burst, checked for the layer
    // it is drawn on.
    EXPECT_EQ(layerOf(fx().runner(1)->sprite()), UIGlobal::layer_num::L_N_RAY_BOMB);
    EXPECT_EQ(fx().runner(1)->sprite().nowAnimationName, "bigray_true");
    Lines expected;
    // Stage k is due in frame k, so the list runs from "1: RayToRayBombFinish 4x4 1" to "9:
    // RayToRayBombFinish 4x4 9". The three frames left of the twelve must stay silent.
    for (int k = 1; k <= 9; ++k)
        expected.push_back(std::to_string(k) + ": RayToRayBombFinish 4x4 " + std::to_string(k));
    EXPECT_EQ(frames(12, kArtFrame), expected);
}

TEST_F(MultiplePartAniShowInterfaceTest, MoreChainsThanThePoolHoldsGrowIt) {
    // The cells run through a 6 by 6 square and repeat from i = 36 on; i = 100 lands on 5x5.
    // Unlike glows, step rewards on the same cell do not displace each other, so all 101 run
    // together.
    for (int i = 0; i < 101; ++i) fx().showStepReward(makePos(1 + i % 6, 1 + i / 6 % 6));
    EXPECT_EQ(fx().pooled(), 0u);
    EXPECT_EQ(fx().running(), 101u);
    frames(20, kArtFrame);
    // The added runners are kept after use: the pool now holds 101 and does not shrink back to its
    // first size.
    EXPECT_EQ(fx().pooled(), 101u);
}

TEST_F(MultiplePartAniShowInterfaceTest, ClearStopsEveryEffectWithoutCallbacks) {
    fx().showStepReward(makePos(2, 2));
    fx().showRayCandy(colourBomb(3, 3));
    fx().showRayToRayBomb(makePos(4, 4));
    frames(1, kArtFrame);
    std::vector<GameMultiplePartShow*> runners;
    // The runners are noted before the reset, since the running list is empty after it. They can
    // still be read then because they go back to the pool instead of being destroyed.
    for (size_t i = 0; i < fx().running(); ++i) runners.push_back(fx().runner(i));
    screen->reset();
    EXPECT_EQ(fx().running(), 0u);
    for (auto* r : runners) EXPECT_FALSE(r->sprite().isshow);
    // Every chain was cut short in its first frames, so any stage left waiting would report within
    // these twenty.
    EXPECT_TRUE(frames(20, kArtFrame).empty());
    EXPECT_EQ(fx().pooled(), MultiplePartAniShowInterface::kPoolSize);
}

}  // namespace
}  // namespace zarvoroot::testing
