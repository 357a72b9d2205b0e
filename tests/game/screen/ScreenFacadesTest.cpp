// The facades that stand in for widgets not drawn yet: the reports they owe and the state they keep.
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreenFixture.h"

using namespace zarvoroot;
namespace gc = GameConstants;

namespace {

// Runs the screen without art, so animations take a default length of one second.
class ScreenFacadesTest : public zarvoroot::testing::ScreenTest {};

}  // namespace

TEST_F(ScreenFacadesTest, TheReadyGoReportsAfterItsBannerGoesAndAResetCancelsIt) {
    screen->showBanner(gc::BannerType::READY_GO);
    Lines lines = frames(90);
    // One report in all ninety frames, and the banner list is empty by then.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(": readyGoDidFinish"), std::string::npos);
    EXPECT_TRUE(screen->banners().banners().empty());
    screen->showBanner(gc::BannerType::READY_GO);
    // The reset comes before any frame has run, so the report still owed must be dropped with the
    // banner.
    screen->reset();
    EXPECT_TRUE(frames(90).empty());
}

TEST_F(ScreenFacadesTest, AvatarsAreLaidOutInTheTopCornersAndReportedAtOnce) {
    screen->setGameVSType(gc::vstype::GAME_VS_ONLINE);
    auto players = std::make_shared<BeanUserInfoList>();
    for (const char* uid : {"7", "8", "9"})
        players->push_back(std::make_shared<BeanUserInfo>(Json{{"uid", uid}}));
    screen->showPlayers(players);
    // The report comes within the call itself, before any frame is stepped, and carries the number
    // of players.
    EXPECT_EQ(receiver->calls, Lines{"didFinishInitAvatar 3"});
    const auto& placed = screen->avatars().players();
    ASSERT_EQ(placed.size(), 3u);
    // The centres are 70 in from the side edges at -360 and 360 and 240 below the top at 850, so x
    // is -290 or 290 and y is 610. The third player gets the same place as the first.
    EXPECT_EQ(placed[0]->getCenter(), (std::pair<double, double>{-360 + 70, 850 - 240}));
    EXPECT_EQ(placed[1]->getCenter(), (std::pair<double, double>{360 - 70, 850 - 240}));
    EXPECT_EQ(placed[2]->getCenter(), (std::pair<double, double>{-360 + 70, 850 - 240}));
    screen->reset();
    EXPECT_TRUE(screen->avatars().players().empty());
}

TEST_F(ScreenFacadesTest, AWonGameAsksForTheBonusVoiceBeforeItsEnd) {
    // Without art every animation lasts a second: success, then bonus times.
    screen->showGameOverInfo(true);
    // Two animations of one second at 0.125 a frame make 16 frames. The lost game below plays only
    // one, so it reports in frame 8.
    EXPECT_EQ(frames(20, 0.125), Lines{"16: showGameOverInfoFinish"});
    EXPECT_EQ(host.callsNamed("SendDataWithCode").size(), 1u);
    screen->showGameOverInfo(false);
    EXPECT_EQ(frames(10, 0.125), Lines{"8: showGameOverInfoFinish"});
}

TEST_F(ScreenFacadesTest, RaysAndStepRewardsReportTheirStages) {
    auto start = bomb(3, 3, gc::BombType::RAY);
    // Two bolts, two reward stages and nine stages of the clear make the 13 reports counted below.
    screen->startCandyRay(start, std::make_shared<PosList>(PosList{makePos(1, 1), makePos(5, 5)}));
    screen->showStepReward(makePos(2, 2));
    screen->showRayToRayBomb(makePos(4, 4));
    Lines lines;
    // The frame numbers are cut off because only the order within each effect matters; the three
    // effects may mix freely.
    for (const auto& line : frames(900)) lines.push_back(line.substr(line.find(": ") + 2));
    // A line that is not found gives the size of the list, 13, so a position below 13 means that
    // the report came.
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_EQ(lines.size(), 13u);
    EXPECT_LT(at("candyRayFinish 3x3 1x1"), 13);
    EXPECT_LT(at("candyRayFinish 3x3 5x5"), 13);
    EXPECT_LT(at("stepRewardStep1Finish 2x2"), at("stepRewardStep2Finish 2x2"));
    EXPECT_LT(at("stepRewardStep2Finish 2x2"), 13);
    // Each stage must come before the next. A missing stage would sit at 13 and fail here, and the
    // last one is checked on its own below.
    for (int k = 1; k < 9; ++k)
        EXPECT_LT(at("RayToRayBombFinish 4x4 " + std::to_string(k)),
                  at("RayToRayBombFinish 4x4 " + std::to_string(k + 1)));
    EXPECT_LT(at("RayToRayBombFinish 4x4 9"), 13);
}
