/*
 * Checks which combos, booms and powerups are announced, on which side and with what data. Own
 * actions go through showCombo, showBoomByBoomList and showPowerup, which queue a view record and
 * also produce a report and a stati action; pushed messages go through showComboByJson, which
 * queues the view record alone. The side follows from comparing the acting user with the id given
 * to init. Tests that need another mode, another board or untouched records build their own
 * LogicCombo, FakeCandies or FakeController beside the fixture's.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicCombo.h"

#include <gtest/gtest.h>

#include <tuple>

#include "game/extras/ExtrasFakes.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
namespace spec = GameConstants::SpecCandyType;
using Kinds = std::vector<std::pair<int64_t, int64_t>>;

const std::string kOwn = "1001";
// Differs from kOwn, and that is what puts its announcements on the right side.
const std::string kOpponent = "2002";

// Reduces the entries to type and subtype pairs that compare with ==. The order is kept, which
// matters for a powerup with its two candies.
Kinds kindsOf(const ComboTypeList& list) {
    Kinds out;
    for (const auto& t : list) out.emplace_back(t.type, t.subtype);
    return out;
}

class LogicComboTest : public ::testing::Test {
  protected:
    // Without this init the object acts as in a local game and announces nothing.
    LogicComboTest() { combo.init(gc::vstype::GAME_VS_ONLINE, kOwn); }

    // A bomb list over these cells.
    BombList bombsAt(const std::vector<std::pair<int64_t, int64_t>>& cells) {
        BombList list;
        for (auto [r, c] : cells)
            list[std::to_string(r) + "x" + std::to_string(c)] =
                std::make_shared<BeanBombInfo>(makePos(r, c), gc::BombType::NORMAL, 1);
        return list;
    }
    std::vector<const GameViewShowComboOp*> shown() const { return controller.opsOf<GameViewShowComboOp>(); }
    // An own announcement leaves a trace in three places, so silence means that all three are
    // empty.
    bool nothingAtAll() const {
        return controller.ops.empty() && controller.reports.empty() && controller.stati.empty();
    }

    FakeController controller;
    FakeCandies candies;
    LogicCombo combo{candies};
};

TEST_F(LogicComboTest, ALocalGameAnnouncesNothing) {
    // Never initialised, which makes it local.
    LogicCombo local(candies);
    // Two specials that an online match would announce, so the silence below comes from the mode
    // and not from a lack of candies.
    candies.put(1, 1, 0, spec::RAY);
    candies.put(1, 2, 3, spec::PACKING);
    // All of these counters are high enough for an online match, where an own 6 is already shown.
    for (int64_t counter : {6, 10, 30}) local.showCombo(&controller, kOwn, counter, false);
    local.showCombo(&controller, kOpponent, 9, true);
    local.showPowerup(&controller, kOwn, makePos(1, 1), makePos(1, 2));
    BombList bombs = bombsAt({{1, 1}, {1, 2}});
    EXPECT_FALSE(local.showBoomByBoomList(&controller, &bombs, kOwn));
    EXPECT_TRUE(nothingAtAll());

    // An online match cleared by the reset is local again.
    combo.clear();
    // Before clear() this counter of 12 would have announced an 11.
    combo.showCombo(&controller, kOwn, 12, false);
    EXPECT_FALSE(combo.showBoomByBoomList(&controller, &bombs, kOwn));
    EXPECT_TRUE(nothingAtAll());
    EXPECT_EQ(combo.getUid(), "");
}

TEST_F(LogicComboTest, ComboNumbersBySizeAndSide) {
    struct Case {
        const char* what;
        std::string user;
        int64_t number;
        bool opponent;
        std::optional<int64_t> shownNumber;  // none: nothing shown
        std::optional<int64_t> side;
        bool reported;
    };
    // An own counter is one ahead of the number announced: 6 shows 5 and 9 shows 8. A pushed count
    // is shown as it is, so 5 shows 5. Both sides therefore start at an announced 5, with own 5
    // and pushed 4 just below the limit. Reports and stati follow own combos, not pushed ones.
    const Case cases[] = {
        {"own counter 5", kOwn, 5, false, std::nullopt, std::nullopt, false},
        {"own counter 6", kOwn, 6, false, 5, gc::Side::Left, true},
        {"own counter 9", kOwn, 9, false, 8, gc::Side::Left, true},
        {"pushed count 4", kOpponent, 4, true, std::nullopt, std::nullopt, false},
        {"pushed count 5", kOpponent, 5, true, 5, gc::Side::Right, false},
        {"pushed count 12", kOpponent, 12, true, 12, gc::Side::Right, false},
    };
    for (const Case& c : cases) {
        // A fresh controller per case, so the counts of one below belong to this case.
        FakeController ctl;
        combo.showCombo(&ctl, c.user, c.number, c.opponent);
        auto ops = ctl.opsOf<GameViewShowComboOp>();
        // Checks all of ops rather than the filtered list, so that a record of another class would
        // fail too.
        if (!c.shownNumber) {
            EXPECT_TRUE(ctl.ops.empty()) << c.what;
        } else {
            ASSERT_EQ(ops.size(), 1u) << c.what;
            EXPECT_EQ(ops[0]->comboType, gc::ComboType::Combo) << c.what;
            EXPECT_EQ(ops[0]->side, c.side) << c.what;
            EXPECT_EQ(ops[0]->data->number, c.shownNumber) << c.what;
            // A combo carries its number and no candy types; a boom is the other way round.
            EXPECT_TRUE(ops[0]->data->typeList.empty()) << c.what;
        }
        if (c.reported) {
            ASSERT_EQ(ctl.reports.size(), 1u) << c.what;
            EXPECT_EQ(ctl.reports[0].comboType, gc::ComboType::Combo);
            EXPECT_EQ(ctl.reports[0].num, c.shownNumber);
            EXPECT_FALSE(ctl.reports[0].typeList);
            EXPECT_EQ(ctl.stati, std::vector<int64_t>{LogicCombo::STATI_COMBO});
        } else {
            EXPECT_TRUE(ctl.reports.empty()) << c.what;
            EXPECT_TRUE(ctl.stati.empty()) << c.what;
        }
    }
}

TEST_F(LogicComboTest, BoomAnnouncesTheHighestSpecial) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int64_t, int64_t, int64_t, int64_t>> candies;  // row, column, type, subtype
        std::optional<std::pair<int64_t, int64_t>> kind;                      // none: nothing found
        int64_t action;
    };
    // The colour bomb outranks the wrapped candy, which outranks both stripes. The order of the
    // cells does not decide: in the first case the wrapped candy on 1x1 comes before the colour
    // bomb on 1x2 and still loses. The colour bomb has a stati action of its own, while the other
    // specials share one.
    const Case cases[] = {
        {"wrapped and colour bomb",
         {{1, 1, 2, spec::PACKING}, {1, 2, 0, spec::RAY}, {1, 3, 4, spec::NORMAL}},
         std::pair<int64_t, int64_t>{0, spec::RAY},
         LogicCombo::STATI_BOOM_RAY},
        {"stripe and wrapped",
         {{2, 1, 5, spec::HORIZONTAL_STRIPE}, {2, 2, 3, spec::PACKING}},
         std::pair<int64_t, int64_t>{3, spec::PACKING},
         LogicCombo::STATI_BOOM_SPECIAL},
        {"vertical stripe only",
         {{3, 1, 6, spec::VERTICAL_STRIPE}, {3, 2, 6, spec::NORMAL}},
         std::pair<int64_t, int64_t>{6, spec::VERTICAL_STRIPE},
         LogicCombo::STATI_BOOM_SPECIAL},
        {"horizontal stripe",
         {{4, 4, 1, spec::HORIZONTAL_STRIPE}},
         std::pair<int64_t, int64_t>{1, spec::HORIZONTAL_STRIPE},
         LogicCombo::STATI_BOOM_SPECIAL},
        {"plain candies", {{5, 1, 1, spec::NORMAL}, {5, 2, 1, spec::NORMAL}}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        FakeCandies board;
        std::vector<std::pair<int64_t, int64_t>> cells;
        for (auto [r, col, type, subtype] : c.candies) {
            board.put(r, col, type, subtype);
            cells.emplace_back(r, col);
        }
        cells.emplace_back(9, 9);  // an exploded cell without a candy
        LogicCombo online(board);
        online.init(gc::vstype::GAME_VS_ONLINE, kOwn);
        FakeController ctl;
        BombList bombs = bombsAt(cells);
        // The return value tells whether a special was found among the exploded cells.
        EXPECT_EQ(online.showBoomByBoomList(&ctl, &bombs, kOwn), c.kind.has_value()) << c.what;
        auto ops = ctl.opsOf<GameViewShowComboOp>();
        if (!c.kind) {
            EXPECT_TRUE(ctl.ops.empty() && ctl.reports.empty() && ctl.stati.empty()) << c.what;
            // Without a special there is no record or report to index below.
            continue;
        }
        ASSERT_EQ(ops.size(), 1u) << c.what;
        EXPECT_EQ(ops[0]->comboType, gc::ComboType::Boom);
        EXPECT_EQ(ops[0]->side, gc::Side::Left);
        EXPECT_EQ(kindsOf(ops[0]->data->typeList), Kinds{*c.kind}) << c.what;
        ASSERT_EQ(ctl.reports.size(), 1u);
        EXPECT_EQ(ctl.reports[0].comboType, gc::ComboType::Boom);
        EXPECT_FALSE(ctl.reports[0].num);
        ASSERT_TRUE(ctl.reports[0].typeList);
        // The report names the same single candy as the view record, not all the specials that
        // exploded.
        EXPECT_EQ(kindsOf(*ctl.reports[0].typeList), Kinds{*c.kind});
        EXPECT_EQ(ctl.stati, std::vector<int64_t>{c.action}) << c.what;
    }
}

TEST_F(LogicComboTest, BoomSkipsExcludedCellsAndEmptyLists) {
    candies.put(1, 1, 0, spec::RAY);
    candies.put(1, 2, 2, spec::VERTICAL_STRIPE);
    BombList bombs = bombsAt({{1, 1}, {1, 2}});
    // Exclusion goes by cell: this is another object with another bomb type than the one in the
    // list, yet it takes 1x1 out. Otherwise the colour bomb there would win over the stripe.
    std::vector<BeanBombInfoPtr> excluded = {
        std::make_shared<BeanBombInfo>(makePos(1, 1), gc::BombType::RAY)};
    EXPECT_TRUE(combo.showBoomByBoomList(&controller, &bombs, kOwn, &excluded));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(kindsOf(shown()[0]->data->typeList), (Kinds{{2, spec::VERTICAL_STRIPE}}));

    BombList empty;
    EXPECT_FALSE(combo.showBoomByBoomList(&controller, &empty, kOwn));
    EXPECT_FALSE(combo.showBoomByBoomList(&controller, nullptr, kOwn));
    // The two refused calls added nothing to the one record from before.
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(LogicComboTest, PowerupOfTwoSwappedSpecials) {
    candies.put(4, 4, 3, spec::PACKING);
    candies.put(4, 5, 5, spec::HORIZONTAL_STRIPE);
    combo.showPowerup(&controller, kOwn, makePos(4, 4), makePos(4, 5));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0]->comboType, gc::ComboType::Powerup);
    EXPECT_EQ(shown()[0]->side, gc::Side::Left);
    // Both candies are announced, in the order of the two positions passed, with no ranking as in
    // a boom.
    const Kinds both = {{3, spec::PACKING}, {5, spec::HORIZONTAL_STRIPE}};
    EXPECT_EQ(kindsOf(shown()[0]->data->typeList), both);
    ASSERT_EQ(controller.reports.size(), 1u);
    EXPECT_EQ(controller.reports[0].comboType, gc::ComboType::Powerup);
    EXPECT_EQ(kindsOf(*controller.reports[0].typeList), both);
    EXPECT_EQ(controller.stati, std::vector<int64_t>{LogicCombo::STATI_POWERUP});

    // An empty cell or a missing position shows nothing.
    FakeController ctl;
    // Cell 7x7 holds no candy, and one special alone is not enough for a powerup.
    combo.showPowerup(&ctl, kOwn, makePos(4, 4), makePos(7, 7));
    combo.showPowerup(&ctl, kOwn, makePos(4, 4), nullptr);
    // With no controller there is nothing to record into; the call must simply return.
    combo.showPowerup(nullptr, kOwn, makePos(4, 4), makePos(4, 5));
    EXPECT_TRUE(ctl.ops.empty() && ctl.reports.empty());
}

TEST_F(LogicComboTest, WithoutTheOwnUserIdNothingOwnIsShown) {
    LogicCombo noUid(candies);
    // Online, so the missing id and not the mode is what silences the calls below.
    noUid.init(gc::vstype::GAME_VS_ONLINE, std::nullopt);
    candies.put(1, 1, 4, spec::PACKING);
    candies.put(1, 2, 4, spec::VERTICAL_STRIPE);
    BombList bombs = bombsAt({{1, 1}});
    // The controller has no own user id to pass.
    EXPECT_TRUE(noUid.showBoomByBoomList(&controller, &bombs, std::nullopt));
    noUid.showCombo(&controller, std::nullopt, 9, false);
    noUid.showPowerup(&controller, std::nullopt, makePos(1, 1), makePos(1, 2));
    EXPECT_TRUE(nothingAtAll());
    // An absent user has no side at all, while a given id that is not the own one counts as the
    // opponent, even when the own id is unknown.
    EXPECT_EQ(noUid.getSideType(std::nullopt), std::nullopt);
    EXPECT_EQ(noUid.getSideType("x"), gc::Side::Right);
}

TEST_F(LogicComboTest, OpponentAnnouncementsFromPushedExtraInfo) {
    struct Case {
        const char* what;
        const char* extra;
        std::optional<int64_t> kind;  // none: nothing shown
        // Stays empty for booms and powerups, which carry candy types instead.
        std::optional<int64_t> number;
        Kinds kinds;
    };
    // Combotypes 1, 2 and 3 mean combo, boom and powerup, and other values show nothing. Counts
    // may be text or numbers, and type lists may be real lists or JSON packed into a string. A
    // boom keeps the first entry: of {3, 4} and {1, 2} only the wrapped candy of type 3 remains.
    // An empty list drops a boom, but a powerup is still shown with no candies; a list that cannot
    // be parsed drops both.
    const Case cases[] = {
        {"combo count as text",
         R"({"combotype":"1","count":"7","typelist":""})",
         gc::ComboType::Combo,
         7,
         {}},
        {"combo count as number", R"({"combotype":1,"count":5})", gc::ComboType::Combo, 5, {}},
        {"combo count 4", R"({"combotype":"1","count":"4"})", std::nullopt, std::nullopt, {}},
        {"combo count nil", R"({"combotype":"1","count":"nil"})", std::nullopt, std::nullopt, {}},
        {"combo without count", R"({"combotype":"1"})", std::nullopt, std::nullopt, {}},
        {"boom as text",
         R"({"combotype":"2","count":"nil","typelist":"[{\"type\":0,\"subtype\":5}]"})",
         gc::ComboType::Boom,
         std::nullopt,
         {{0, spec::RAY}}},
        {"boom as list",
         R"({"combotype":"2","typelist":[{"type":3,"subtype":4},{"type":1,"subtype":2}]})",
         gc::ComboType::Boom,
         std::nullopt,
         {{3, spec::PACKING}}},
        {"boom empty list", R"({"combotype":"2","typelist":"[]"})", std::nullopt, std::nullopt, {}},
        {"boom invalid json",
         R"({"combotype":"2","typelist":"[{\"type\":"})",
         std::nullopt,
         std::nullopt,
         {}},
        {"boom not a list", R"({"combotype":"2","typelist":"{\"type\":1}"})", std::nullopt, std::nullopt, {}},
        {"powerup",
         R"({"combotype":"3","count":"nil","typelist":"[{\"type\":3,\"subtype\":4},{\"type\":5,\"subtype\":2}]"})",
         gc::ComboType::Powerup,
         std::nullopt,
         {{3, spec::PACKING}, {5, spec::HORIZONTAL_STRIPE}}},
        {"powerup empty list",
         R"({"combotype":"3","typelist":"[]"})",
         gc::ComboType::Powerup,
         std::nullopt,
         {}},
        {"powerup invalid json",
         R"({"combotype":"3","typelist":"not json"})",
         std::nullopt,
         std::nullopt,
         {}},
        {"unknown kind", R"({"combotype":"9","count":"7"})", std::nullopt, std::nullopt, {}},
        {"kind not a number", R"({"combotype":"combo","count":"7"})", std::nullopt, std::nullopt, {}},
        {"no kind", R"({"count":"7"})", std::nullopt, std::nullopt, {}},
        {"empty", R"({})", std::nullopt, std::nullopt, {}},
        {"not an object", R"([1,2])", std::nullopt, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        FakeController ctl;
        // The outer text of every case has to be valid JSON, since value() is taken unchecked; the
        // broken texts sit inside the typelist string, where the code under test parses them.
        combo.showComboByJson(&ctl, kOpponent, json::parse(c.extra).value());
        auto ops = ctl.opsOf<GameViewShowComboOp>();
        // Placed before the branch so that it holds for every case: what the opponent pushed is
        // shown but not reported back.
        EXPECT_TRUE(ctl.reports.empty() && ctl.stati.empty()) << c.what;
        if (!c.kind) {
            EXPECT_TRUE(ctl.ops.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(ops.size(), 1u) << c.what;
        // The kind is known to be present here, as cases without one have already continued.
        EXPECT_EQ(ops[0]->comboType, c.kind) << c.what;
        EXPECT_EQ(ops[0]->side, gc::Side::Right) << c.what;
        EXPECT_EQ(ops[0]->data->number, c.number) << c.what;
        EXPECT_EQ(kindsOf(ops[0]->data->typeList), c.kinds) << c.what;
    }
}

TEST_F(LogicComboTest, PushesWithoutAUserOrControllerShowNothing) {
    // A count of 9 is above the limit, so only the missing user, controller or online mode can
    // explain the silence.
    const Json extra = json::parse(R"({"combotype":"1","count":"9"})").value();
    combo.showComboByJson(&controller, std::nullopt, extra);
    combo.showComboByJson(&controller, std::string(), extra);
    // The fixture's controller is not passed here, so this call checks just that a null one is
    // tolerated.
    combo.showComboByJson(nullptr, kOpponent, extra);
    EXPECT_TRUE(nothingAtAll());
    // A pushed combo in a local game is refused by the combo number itself.
    LogicCombo local(candies);
    local.showComboByJson(&controller, kOpponent, extra);
    EXPECT_TRUE(nothingAtAll());
}

}  // namespace
}  // namespace zarvoroot::testing
