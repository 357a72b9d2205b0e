// The combo, boom and power-up announcements of both sides: texts, digits, the cap and the layout.
#include "game/screen/ScreenFixture.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

// Starts the screen fixture with the banner art, so the announcement widgets have animations to
// play. The helpers build the announcement data and read back which animation each widget plays.
class ComboTest : public ScreenTest {
  protected:
    ComboTest() : ScreenTest(bannerArt()) {}
    // Any value other than Left gives the right side's widget, so an invalid side cannot be looked
    // up here; such a case has to be checked on both real sides.
    Combo& side(int64_t s) {
        return s == gc::Side::Left ? *screen->combos().leftObj() : *screen->combos().rightObj();
    }
    // An empty optional leaves the number unset, which is how a test sends an announcement without
    // a count.
    static GameViewComboDataPtr number(std::optional<int64_t> n) {
        auto d = std::make_shared<GameViewComboData>();
        d->number = n;
        return d;
    }
    static GameViewComboDataPtr candies(std::vector<GameViewComboTypeInfo> list) {
        auto d = std::make_shared<GameViewComboData>();
        d->typeList = std::move(list);
        return d;
    }
    // A widget that has not started an animation reads as "", so "" in an expectation means that
    // nothing plays there.
    static std::string anim(const BaseSpineNode& w) { return w.nowAnimationName.value_or(""); }
};

TEST_F(ComboTest, TheCounterShowsUpToTwoDigitsAndCapsAtNinetyNine) {
    struct Case {
        int64_t side, number;
        std::string text, digit1, digit2;
    };
    // Both 123 and 100 are above the cap and must read 99, so each of their two digits is a 9. The
    // 7 has one digit, and its empty digit2 means that the second digit widget must stay hidden.
    const std::vector<Case> cases = {
        {gc::Side::Left, 7, "pk_combo_txt_left", "pk_combo_num_left_7", ""},
        {gc::Side::Left, 123, "pk_combo_txt_left", "pk_combo_num_left_9", "pk_combo_num_left_9"},
        {gc::Side::Right, 100, "pk_combo_txt_right", "pk_combo_num_right_9", "pk_combo_num_right_9"},
        {gc::Side::Right, 42, "pk_combo_txt_right", "pk_combo_num_right_4", "pk_combo_num_right_2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Each row starts from a cleared screen, so a second digit shown by an earlier row cannot
        // affect the next one.
        screen->reset();
        screen->showCombo(gc::ComboType::Combo, c.side, number(c.number));
        Combo& combo = side(c.side);
        EXPECT_EQ(anim(combo.mainLayer()), c.text);
        EXPECT_EQ(anim(combo.layer(0)), c.digit1);
        EXPECT_TRUE(combo.layer(0).isshow);
        EXPECT_EQ(combo.layer(1).isshow, !c.digit2.empty());
        if (!c.digit2.empty()) {
            EXPECT_EQ(anim(combo.layer(1)), c.digit2);
        }
    }
}

TEST_F(ComboTest, DigitsStandRightOfTheTextCentredTogether) {
    const double s = baseConstants().globalscale;
    screen->showCombo(gc::ComboType::Combo, gc::Side::Left, number(7));
    // A single digit stands at 61.5. Two digits stand at 51.5 and 71.5, which are 20 apart with
    // their middle again at 61.5, so the number keeps its centre when it grows a digit.
    EXPECT_FLOAT_EQ(side(gc::Side::Left).layer(0)._pos->x, static_cast<float>(61.5 * s));
    screen->showCombo(gc::ComboType::Combo, gc::Side::Left, number(12));
    EXPECT_FLOAT_EQ(side(gc::Side::Left).layer(0)._pos->x, static_cast<float>(51.5 * s));
    EXPECT_FLOAT_EQ(side(gc::Side::Left).layer(1)._pos->x, static_cast<float>(71.5 * s));
    const auto& bc = baseConstants();
    // Positions count from the screen centre, so half the width less 226 scaled units is measured
    // in from the right edge, and half the height less 256 is measured down from the top.
    EXPECT_EQ(side(gc::Side::Right).rootNode().GetLocalPosition(),
              engine::Vec3(static_cast<float>(bc.screenwidth / 2 - 226 * s),
                           static_cast<float>(bc.screenhight / 2 - 256 * s), 0));
}

TEST_F(ComboTest, MissingOrEmptyAnnouncementsStartNothing) {
    // A valid 5 is shown first. Any later call that did start something on the left would replace
    // its text or digit, and the checks at the end would see it.
    screen->showCombo(gc::ComboType::Combo, gc::Side::Left, number(5));
    for (std::optional<int64_t> n :
         {std::optional<int64_t>(0), std::optional<int64_t>(-3), std::optional<int64_t>()})
        screen->showCombo(gc::ComboType::Combo, gc::Side::Left, number(n));
    // A power-up that lists one candy starts nothing, while a boom is content with one; the
    // power-up that does show, in the next test, lists two.
    screen->showCombo(gc::ComboType::Powerup, gc::Side::Left, candies({{2, gc::SpecCandyType::RAY}}));
    screen->showCombo(gc::ComboType::Boom, gc::Side::Left, candies({}));
    // Side 3 is neither left nor right. The empty right side at the end proves that an unknown
    // side does not fall through to the right one.
    screen->showCombo(gc::ComboType::Boom, 3, candies({{2, gc::SpecCandyType::RAY}}));
    screen->showCombo(gc::ComboType::Boom, gc::Side::Left, nullptr);
    EXPECT_EQ(anim(side(gc::Side::Left).mainLayer()), "pk_combo_txt_left");
    EXPECT_EQ(anim(side(gc::Side::Left).layer(0)), "pk_combo_num_left_5");
    EXPECT_EQ(anim(side(gc::Side::Right).mainLayer()), "");
}

TEST_F(ComboTest, BoomsAndPowerupsShowTheirCandies) {
    namespace sc = gc::SpecCandyType;
    // Both stripe directions share the "str" name and differ only by the candy type. A ray drops
    // the type, so type 6 gives plain "pk_right_ray", and a normal candy has no name at all.
    const std::vector<std::tuple<int64_t, int64_t, std::string>> kinds = {
        {3, sc::HORIZONTAL_STRIPE, "pk_right_str_3"},
        {4, sc::VERTICAL_STRIPE, "pk_right_str_4"},
        {2, sc::PACKING, "pk_right_pkg_2"},
        {6, sc::RAY, "pk_right_ray"},
        {1, sc::NORMAL, ""}};
    for (const auto& [type, subtype, name] : kinds)
        EXPECT_EQ(Combo::getAniTypeName(type, subtype, "right"), name);

    screen->showCombo(gc::ComboType::Boom, gc::Side::Left, candies({{5, sc::RAY}}));
    Combo& left = side(gc::Side::Left);
    EXPECT_EQ(anim(left.mainLayer()), "pk_boom_left");
    EXPECT_EQ(anim(left.layer(0)), "pk_left_ray");
    EXPECT_FALSE(left.layer(1).isshow);

    // The boom text still plays for a normal candy; only the candy widget is left without an
    // animation.
    screen->showCombo(gc::ComboType::Boom, gc::Side::Right, candies({{1, sc::NORMAL}}));
    Combo& right = side(gc::Side::Right);
    EXPECT_EQ(anim(right.mainLayer()), "pk_boom_right");
    EXPECT_EQ(anim(right.layer(0)), "");

    // The right side still holds the boom from above, so this also checks that a new announcement
    // replaces the old one. The candies fill the widgets in list order.
    screen->showCombo(gc::ComboType::Powerup, gc::Side::Right,
                      candies({{3, sc::PACKING}, {4, sc::HORIZONTAL_STRIPE}}));
    EXPECT_EQ(anim(right.mainLayer()), "pk_powerup_right");
    EXPECT_EQ(anim(right.layer(0)), "pk_right_pkg_3");
    EXPECT_EQ(anim(right.layer(1)), "pk_right_str_4");
    const double s = baseConstants().globalscale;
    EXPECT_FLOAT_EQ(right.layer(0)._pos->x, static_cast<float>(-22 * s));
    EXPECT_FLOAT_EQ(right.layer(1)._pos->x, static_cast<float>(42 * s));
    // The two sides are independent: two announcements on the right have left the left side's boom
    // in place.
    EXPECT_EQ(anim(left.mainLayer()), "pk_boom_left");
}

TEST_F(ComboTest, EachWidgetHidesWhenItsAnimationEndsAndClearHidesAll) {
    screen->showCombo(gc::ComboType::Combo, gc::Side::Left, number(7));
    Combo& left = side(gc::Side::Left);
    // The digit has ended after two frames while the text runs on until the fourth, so each widget
    // must hide at its own end and not together with the other.
    frames(2, kArtFrame);
    EXPECT_FALSE(left.layer(0).isshow);
    EXPECT_TRUE(left.mainLayer().isshow);
    frames(2, kArtFrame);
    EXPECT_FALSE(left.mainLayer().isshow);
    screen->showCombo(gc::ComboType::Combo, gc::Side::Left, number(7));
    screen->reset();
    EXPECT_FALSE(left.mainLayer().isshow);
    EXPECT_FALSE(left.layer(0).isshow);
    // Four frames are enough for the text to end, as seen above, so an animation that had survived
    // the reset would have had time to report here.
    EXPECT_TRUE(frames(4, kArtFrame).empty());
}

}  // namespace
}  // namespace zarvoroot::testing
