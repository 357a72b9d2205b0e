// Banners at the board centre: plain banners go at the end of their animation, the ready-go reports
// after it is gone, guides leave by their hide animation at the end of their show or on a touch.
#include "game/screen/ScreenFixture.h"

namespace zarvoroot::testing {
namespace {

namespace bt = GameConstants::BannerType;

// Runs the banners on the screen fixture with banner art, so that animations end after a few
// frames of kArtFrame.
class BannerTest : public ScreenTest {
  protected:
    BannerTest() : ScreenTest(bannerArt()) {}
    BannerInterface& banners() { return screen->banners(); }
    // Gives an empty string both when no banner of the type is up and when its layer has no
    // current animation.
    std::string playing(int64_t type) {
        Banner* b = banners().getBannerByType(type);
        return b ? b->layer().nowAnimationName.value_or("") : "";
    }
};

TEST_F(BannerTest, ThePraiseAndReshuffleBannersPlayOnceAtTheBoardCentreAndGo) {
    for (int64_t type : {bt::AMAZING, bt::EXCELLENT, bt::GOOD, bt::UNBELIEVABLE, bt::CANDY_REFRESH}) {
        SCOPED_TRACE(type);
        banners().showBanner(type);
        Banner* b = banners().getBannerByType(type);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->layer().nowAnimationName, Banner::showAnimation(type));
        EXPECT_EQ(layerOf(b->layer()), UIGlobal::layer_num::L_N_BANNER);
        EXPECT_EQ(b->layer()._pos, screen->board().getBoardCenterPos());
        // The animation ends on the fourth frame: after three the banner is still listed, and the
        // next one removes it without any report.
        EXPECT_TRUE(frames(3, kArtFrame).empty());
        EXPECT_EQ(banners().banners().size(), 1u);
        EXPECT_TRUE(frames(1, kArtFrame).empty());
        EXPECT_TRUE(banners().banners().empty());
    }
}

TEST_F(BannerTest, TheReadyGoReportsOnceAfterItsBannerIsRemoved) {
    std::vector<size_t> bannersAtReport;
    // Counts the banners at the moment of the call. The zero expected below proves that the banner
    // is off the list before the receiver hears of it.
    receiver->onCall = [&](const std::string&) { bannersAtReport.push_back(banners().banners().size()); };
    banners().showBanner(bt::READY_GO);
    EXPECT_EQ(playing(bt::READY_GO), "pk_readygo");
    // The number before the colon is the frame of the report. Running ten frames shows that it
    // does not come again.
    EXPECT_EQ(frames(10, kArtFrame), Lines{"4: readyGoDidFinish"});
    EXPECT_EQ(bannersAtReport, std::vector<size_t>{0});
}

TEST_F(BannerTest, AGuideWithoutTouchShowsThenHidesThenGoes) {
    const std::vector<std::tuple<int64_t, std::string, std::string>> guides = {
        {bt::GUIDE_EN, "pk_tipwin_show_en", "pk_tipwin_hide_en"},
        {bt::GUIDE_ID, "pk_tipwin_show_id", "pk_tipwin_hide_id"},
        {bt::GUIDE_HI, "pk_tipwin_show_hi", "pk_tipwin_hide_hi"}};
    for (const auto& [type, show, hide] : guides) {
        SCOPED_TRACE(type);
        banners().showBanner(type);
        EXPECT_EQ(playing(type), show);
        // Frame four ends the show and starts the hide in the same step; the hide then lasts two
        // more frames, so the guide goes on frame six.
        frames(4, kArtFrame);
        EXPECT_EQ(playing(type), hide);
        EXPECT_TRUE(banners().getGuideBanner()->isAniHide());
        frames(1, kArtFrame);
        EXPECT_EQ(banners().banners().size(), 1u);
        EXPECT_TRUE(frames(1, kArtFrame).empty());
        EXPECT_TRUE(banners().banners().empty());
    }
}

TEST_F(BannerTest, ATouchDuringTheGuideStartsItsHideAndLaterTouchesChangeNothing) {
    banners().showBanner(bt::GOOD);
    // With only a plain banner up, a touch has nothing to hide and the praise plays on.
    screen->OnTouch(engine::TouchInfo{});
    EXPECT_EQ(playing(bt::GOOD), "txt_good");
    banners().showBanner(bt::GUIDE_EN);
    frames(1, kArtFrame);
    screen->OnTouch(engine::TouchInfo{});
    EXPECT_EQ(playing(bt::GUIDE_EN), "pk_tipwin_hide_en");
    frames(1, kArtFrame);
    // Comes one frame into the two-frame hide. If it restarted the animation, the guide would
    // still be there after the next frame.
    screen->OnTouch(engine::TouchInfo{});
    EXPECT_EQ(playing(bt::GUIDE_EN), "pk_tipwin_hide_en");
    frames(1, kArtFrame);
    EXPECT_EQ(banners().getGuideBanner(), nullptr);
    // The praise banner has had three of its four frames by now, so it is the one left.
    EXPECT_EQ(banners().banners(), std::vector<int64_t>{bt::GOOD});
}

TEST_F(BannerTest, ClearRemovesEveryBannerAndFiresNothing) {
    // Clearing must also work before any banner was shown.
    banners().clear();
    for (int64_t type : {bt::READY_GO, bt::GUIDE_EN, bt::AMAZING}) banners().showBanner(type);
    frames(2, kArtFrame);
    banners().clear();
    EXPECT_TRUE(banners().banners().empty());
    // Ten frames go well past the fourth, on which the ready-go would have reported.
    EXPECT_TRUE(frames(10, kArtFrame).empty());
}

TEST_F(BannerTest, TwoBannersOfOneTypeGoOldestFirst) {
    banners().showBanner(bt::GOOD);
    // Used for its address alone, since the banner is gone when the comparison runs. Both banners
    // were up together, so they cannot share an address.
    Banner* older = banners().getBannerByType(bt::GOOD);
    frames(2, kArtFrame);
    banners().showBanner(bt::GOOD);
    frames(2, kArtFrame);
    ASSERT_EQ(banners().banners().size(), 1u);
    EXPECT_NE(banners().getBannerByType(bt::GOOD), older);
    // A missing type is accepted by both calls and leaves the single banner in place.
    banners().delBanner(std::nullopt);
    banners().showBanner(std::nullopt);
    EXPECT_EQ(banners().banners().size(), 1u);
}

}  // namespace
}  // namespace zarvoroot::testing
