// Combo announcements through the match controller: the own side's are shown on the left and reported
// with their statistic, the opponent's (from the push) are shown on the right and not reported, and a
// local game shows none.
#include <gtest/gtest.h>

#include "game/duel/DuelFixture.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

// Adds to the duel fixture a reader for the statistics sent to the host app.
class ComboReportTest : public DuelTest {
  protected:
    // Picks the host entries that carry the statistics command and returns their action numbers in
    // the order sent, so one comparison checks both values and sequence.
    std::vector<int64_t> statiActions() const {
        std::vector<int64_t> out;
        for (const auto& e : hostEntries())
            if (e.command == gc::appcommandcode::APP_COMMAND_CODE_SEND_OP_TO_APP_STATI)
                out.push_back(e.detail["action"].get<int64_t>());
        return out;
    }
};

TEST_F(ComboReportTest, OwnCombosAreShownOnTheLeftAndReportedWithTheirStatistic) {
    startDuel();
    readyGo();
    LogicController& l = logic();
    l.logicCombo.showCombo(&l, l.uid, 5, false);  // a counter of 5 shows nothing
    // The number announced is one below the counter: 6 is shown and reported as 5.
    l.logicCombo.showCombo(&l, l.uid, 6, false);
    // The power-up reads the candies standing on the two cells, so they are placed first. Type 3
    // with PACKING is reported as subtype 4, and type 4 with VERTICAL_STRIPE as subtype 3.
    l.logicCandy.setCandyByType(3, gc::SpecCandyType::PACKING, 2, 2);
    l.logicCandy.setCandyByType(4, gc::SpecCandyType::VERTICAL_STRIPE, 2, 3);
    l.logicCombo.showPowerup(&l, l.uid, makePos(2, 2), makePos(2, 3));
    // The blast names cell (2,3), where the stripe still stands. The reported typelist describes
    // that candy, not the NORMAL bomb type given here.
    BombList blast = {{"2x3", std::make_shared<BeanBombInfo>(makePos(2, 3), gc::BombType::NORMAL)}};
    EXPECT_TRUE(l.logicCombo.showBoomByBoomList(&l, &blast, l.uid));

    auto combos = queued<GameViewShowComboOp>();
    ASSERT_EQ(combos.size(), 3u);
    for (const auto* c : combos) EXPECT_EQ(c->side, gc::Side::Left);
    EXPECT_EQ(combos[0]->comboType, gc::ComboType::Combo);
    EXPECT_EQ(combos[0]->data->number, 5);
    EXPECT_EQ(combos[1]->comboType, gc::ComboType::Powerup);
    EXPECT_EQ(combos[2]->comboType, gc::ComboType::Boom);

    auto rows = pkReports();
    ASSERT_EQ(rows.size(), 3u);
    // The count travels as a string, and the reports without a number carry the text "nil"
    // instead.
    EXPECT_EQ(json::dump(rows[0]["datas"][0]["extra_info"]),
              R"({"combotype":"1","count":"5","typelist":""})");
    EXPECT_EQ(
        json::dump(rows[1]["datas"][0]["extra_info"]),
        R"({"combotype":"3","count":"nil","typelist":[{"type":3,"subtype":4},{"type":4,"subtype":3}]})");
    EXPECT_EQ(json::dump(rows[2]["datas"][0]["extra_info"]),
              R"({"combotype":"2","count":"nil","typelist":[{"type":4,"subtype":3}]})");
    // Reports are numbered from 1 in the order sent, whatever kind of combo they carry.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i]["datas"][0]["transid"], i + 1);
    // The statistic numbers differ from the reported combotype: combo, power-up and boom send
    // actions 3, 2 and 0, while their combotypes are 1, 3 and 2.
    EXPECT_EQ(statiActions(), (std::vector<int64_t>{3, 2, 0}));
}

TEST_F(ComboReportTest, SwappingTwoSpecialsIsReportedAsASwapThenAPowerUp) {
    startDuel();
    readyGo();
    // The canned board's two colour bombs stand at (1,1) and (1,2).
    logic().candySwapCallBack(makePos(1, 1), makePos(1, 2));
    frames(2);
    auto rows = pkReports();
    // Only the first two reports matter here; what the swap sets off may add more.
    ASSERT_GE(rows.size(), 2u);
    // The swap is sent as a flat list: row and column of the first cell, then of the second.
    EXPECT_EQ(rows[0]["datas"][0]["opdata"], Json::parse("[1,1,1,2]"));
    EXPECT_EQ(rows[0]["datas"][0]["transid"], 1);
    EXPECT_EQ(
        json::dump(rows[1]["datas"][0]["extra_info"]),
        R"({"combotype":"3","count":"nil","typelist":[{"type":0,"subtype":5},{"type":0,"subtype":5}]})");
    // Swaps and combos share one counter, so the power-up follows the swap's 1 with 2.
    EXPECT_EQ(rows[1]["datas"][0]["transid"], 2);
    // The swap itself sends no statistic; the single action 2 belongs to the power-up.
    EXPECT_EQ(statiActions(), std::vector<int64_t>{2});
    auto combos = shown("showCombo");
    ASSERT_EQ(combos.size(), 1u);
    EXPECT_EQ(combos[0]["args"][0], gc::ComboType::Powerup);
    EXPECT_EQ(combos[0]["args"][1], gc::Side::Left);
}

TEST_F(ComboReportTest, TheOpponentsCombosAreShownOnTheRightWithoutAReport) {
    startDuel();
    readyGo();
    // In a push the typelist is a string holding JSON text, or an empty string for a plain combo,
    // so it has to be parsed before use. The third one yields two entries.
    const Json extras[] = {
        {{"combotype", "1"}, {"count", "5"}, {"typelist", ""}},
        {{"combotype", "2"}, {"count", "nil"}, {"typelist", R"([{"type":0,"subtype":5}])"}},
        {{"combotype", "3"},
         {"count", "nil"},
         {"typelist", R"([{"type":3,"subtype":4},{"type":2,"subtype":3}])"}},
    };
    // Raised before each use, so the pushes carry 1, 2 and 3.
    int64_t transid = 0;
    for (const Json& extra : extras)
        push(pushOf(std::nullopt, Json::array({player(10002, ++transid, 100, extra)})));
    auto combos = queued<GameViewShowComboOp>();
    ASSERT_EQ(combos.size(), 3u);
    EXPECT_EQ(combos[0]->data->number, 5);
    EXPECT_EQ(combos[1]->comboType, gc::ComboType::Boom);
    EXPECT_EQ(combos[2]->data->typeList.size(), 2u);
    for (const auto* c : combos) EXPECT_EQ(c->side, gc::Side::Right);
    EXPECT_TRUE(pkReports().empty());
    EXPECT_TRUE(statiActions().empty());
    // The records are still queued at the checks above; this frame passes them to the screen,
    // where the same three must arrive.
    frames(1);
    EXPECT_EQ(shown("showCombo").size(), 3u);
}

TEST_F(ComboReportTest, ALocalGameShowsAndReportsNoCombo) {
    send(cannedDuel({{"vstype", 1}, {"uid", "10001"}}));
    // Drops what starting the game sent to the host, so the empty checks below speak only for the
    // combo calls.
    host.clear();
    LogicController& l = logic();
    // A counter of 9 would be announced in a duel, so the silence here comes from the kind of game
    // and not from a low count.
    l.logicCombo.showCombo(&l, std::string("10001"), 9, false);
    l.logicCombo.showPowerup(&l, std::string("10001"), makePos(1, 1), makePos(1, 2));
    // A pushed opponent combo must stay hidden as well, even with a count of 7.
    push(pushOf(std::nullopt, Json::array({player(10002, 1, 100, {{"combotype", "1"}, {"count", "7"}})})));
    EXPECT_TRUE(queued<GameViewShowComboOp>().empty());
    EXPECT_TRUE(pkReports().empty());
    EXPECT_TRUE(passReports().empty());
    EXPECT_TRUE(statiActions().empty());
}

}  // namespace
}  // namespace zarvoroot::testing
