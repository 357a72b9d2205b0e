// The duel's start (ready-go, avatars), its end by the host, the reports of swaps, scores and combos,
// and the server's push and the host's refresh that move the clock and draw the opponent.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "game/duel/DuelFixture.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
namespace gs = zarvoroot::gameState;

// The phases are checked with ticks in between: three ticks before the match is finished and two
// during the ready-go leave the used time at 0, and only a tick in the running state counts. A
// change that starts the clock earlier, for instance on the match message, fails here.
TEST_F(DuelTest, ADuelWaitsForTheMatchAndTheReadyGoBeforeItsClockRuns) {
    startDuel();
    EXPECT_EQ(logic().gameState, gs::GAME_STATE_NOT_START);
    ASSERT_EQ(shown("startCountDown").size(), 1u);
    // The full limit of 120 seconds is drawn while the duel still waits, so the player sees the
    // clock standing before it runs.
    EXPECT_EQ(shown("startCountDown")[0]["args"], Json::parse("[120,true]"));
    ASSERT_EQ(shown("showPlayers").size(), 1u);
    EXPECT_EQ(shown("showPlayers")[0]["args"][0].size(), 2u);
    // The screen placed the two avatars during that call; their layout went to the host in its order.
    auto layout = entriesOf(gc::appop::APP_OP_GAME_USER_INFO);
    ASSERT_EQ(layout.size(), 1u);
    ASSERT_EQ(layout[0].size(), 2u);
    EXPECT_EQ(layout[0][0]["uid"], "10001");
    EXPECT_EQ(layout[0][1]["uid"], "10002");
    for (const char* k : {"w", "h", "x", "y"}) EXPECT_TRUE(layout[0][0].contains(k)) << k;

    tick(3);
    EXPECT_EQ(logic().winCondition.getUserTime(), 0);

    send(matchFinished());
    EXPECT_EQ(logic().gameState, gs::GAME_STATE_READY);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ready_go"});
    ASSERT_EQ(queued<GameViewShowBannerOp>().size(), 1u);
    EXPECT_EQ(queued<GameViewShowBannerOp>()[0]->type, gc::BannerType::READY_GO);
    tick(2);
    EXPECT_EQ(logic().winCondition.getUserTime(), 0);

    // The state turns to running only when the banner's operation has been drained and shown to
    // its end, which takes frames and not ticks. The second startCountDown call then carries two
    // nulls instead of a limit.
    frames(3);
    EXPECT_EQ(logic().gameState, gs::GAME_STATE_RUNNING);
    ASSERT_EQ(shown("startCountDown").size(), 2u);
    EXPECT_EQ(shown("startCountDown")[1]["args"], Json::parse("[null,null]"));
    EXPECT_TRUE(screen->clockRunning());
    tick();
    EXPECT_EQ(logic().winCondition.getUserTime(), 1);
    // The tick only queues the new time; the frame hands it to the screen. One second used of 120
    // gives 119.
    frames(1);
    EXPECT_EQ(shown("changeTime").back()["args"], Json::parse("[119]"));
}

// With vstype 1 there is no opponent to wait for, so the level is running before the first frame.
// Both duel messages must leave it running, or a stray one could end a level or start a banner
// over it.
TEST_F(DuelTest, ALevelGameRunsAtOnceAndIgnoresTheDuelMessages) {
    send(cannedDuel({{"vstype", 1}}));
    EXPECT_EQ(logic().gameState, gs::GAME_STATE_RUNNING);
    frames(1);
    EXPECT_TRUE(shown("startCountDown").empty());
    // Whatever the start itself sent is dropped, so the empty sound list below speaks for the two
    // messages alone.
    host.clear();
    send(matchFinished());
    send(gameEnd());
    EXPECT_EQ(logic().gameState, gs::GAME_STATE_RUNNING);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(queued<GameViewShowBannerOp>().empty());
}

// The host already knows that the duel is over, so the state changes with no game-over operation
// queued, no message sent to the host and no report to the server.
TEST_F(DuelTest, TheHostsGameEndEndsADuelSilently) {
    startDuel();
    readyGo();
    host.clear();
    screen->clearCalls();
    send(gameEnd());
    EXPECT_EQ(logic().gameState, gs::GAME_STATE_GAME_OVER);
    EXPECT_TRUE(logic().opInfos().empty());
    EXPECT_TRUE(host.callsNamed("SendDataWithCode").empty());
    EXPECT_TRUE(host.callsNamed("DoTaskInApp").empty());
    // The used time was still 0 when the end came, and ticks in the game-over state do not add to
    // it.
    tick(2);
    EXPECT_EQ(logic().winCondition.getUserTime(), 0);
}

// A move is a chain of steps carried by screen callbacks, so an end that falls between two of them
// could leave an animation waiting or the move flagged as running. At 0 the message comes straight
// after the swap, before any frame has drawn it.
TEST_F(DuelTest, TheHostsGameEndDuringAMoveStopsItAndLeavesNothingRunning) {
    // The canned duel's first move glides, explodes and falls over some ten frames of the headless
    // screen; the game-end message comes before each of them.
    for (int at = 0; at <= 12; ++at) {
        startDuel();
        readyGo();
        logic().candySwapCallBack(makePos(1, 1), makePos(1, 2));
        frames(at);
        send(gameEnd());
        // Sixty frames are far more than the move needs, so anything still busy afterwards is
        // stuck and not merely slow.
        frames(60);
        EXPECT_FALSE(screen->busy()) << at;
        EXPECT_EQ(logic().gameState, gs::GAME_STATE_GAME_OVER) << at;
        EXPECT_FALSE(logic().isMoveRunning()) << at;
    }
}

// Game over is a final state: neither the end of a banner begun earlier nor a late match message
// may lead back to ready or running. Both orders are tried because the first passes through the
// banner's completion and the second through the message handler.
TEST_F(DuelTest, ADuelOverStaysOverWhateverTheMatchFinishedMessageOrTheReadyGoSays) {
    struct Case {
        const char* what;
        std::function<void()> messages;
    };
    const Case cases[] = {
        {"game end while the ready-go plays",
         [this] {
             // The banner is already queued when the game ends, so its completion in the following
             // frames finds the state at game over and must not set it to running.
             send(matchFinished());
             send(gameEnd());
             frames(3);
         }},
        {"match finished after the game end",
         [this] {
             readyGo();
             send(gameEnd());
             // readyGo has itself requested the ready_go sound; without the clearing, the check
             // for silence below would see that one.
             host.clear();
             send(matchFinished());
             EXPECT_TRUE(sounds().empty());
             frames(3);
         }},
    };
    for (const Case& c : cases) {
        startDuel();
        c.messages();
        EXPECT_EQ(logic().gameState, gs::GAME_STATE_GAME_OVER) << c.what;
        // No swap is taken and nothing reaches the server.
        const size_t reports = pkReports().size();
        // The host's record is not cleared here, so the number of reports is compared with the one
        // taken just before the swap instead of with zero.
        logic().candySwapCallBack(makePos(1, 1), makePos(1, 2));
        EXPECT_EQ(pkReports().size(), reports) << c.what;
        EXPECT_TRUE(queued<GameViewSwapCandyOp>().empty()) << c.what;
    }
}

// A level has no use for the match message, yet it can arrive at any point of the winning move,
// the reward steps or the result. The level is played once without it as the reference, then once
// for each of 25 arrival frames, and the results must be equal.
TEST_F(DuelTest, AWonLevelSendsItsResultOnceWhicheverFrameTheMatchFinishedMessageComesIn) {
    std::ifstream in(std::string(ZARVORO_TEST_DATA) + "/end/level-won.json");
    std::stringstream text;
    text << in.rdbuf();
    const Json level = Json::parse(text.str());
    auto results = [this] { return entriesOf(gc::appop::APP_OP_GAME_OVER); };
    // The level's one move wins it; its end, step rewards and result take some twenty frames.
    auto play = [&](std::optional<int> messageAt) {
        // Each run starts with an empty host record, so a result left from the previous run cannot
        // be counted as a second one.
        host.clear();
        send(startMessage(level));
        logic().candySwapCallBack(makePos(2, 3), makePos(1, 3));
        for (int f = 0; f < 120; ++f) {
            // An empty optional equals no frame number, so the reference run never sends the
            // message.
            if (messageAt == f) send(matchFinished());
            frames(1);
        }
        EXPECT_EQ(logic().gameState, gs::GAME_STATE_GAME_OVER);
        return results();
    };
    const std::vector<Json> alone = play(std::nullopt);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0]["pass"], 2);
    // Whole lists are compared, so a result sent twice, a missing one and one with changed
    // contents all fail.
    for (int at = 0; at <= 24; ++at) EXPECT_EQ(play(at), alone) << "message before frame " << at;
}

// The guide banner depends on two fields. Of the showguide values tried, only 0 and null suppress
// it, while the boolean false still shows it. A language other than id and hi, such as fr, falls
// back to the English banner, but a missing language gives no banner at all.
TEST_F(DuelTest, TheGuideBannerFollowsTheReadyGoInThePlayersLanguage) {
    struct Case {
        Json showguide, lan;
        std::optional<int64_t> banner;
    } cases[] = {
        {1, "id", gc::BannerType::GUIDE_ID},
        {1, "hi", gc::BannerType::GUIDE_HI},
        {1, "fr", gc::BannerType::GUIDE_EN},
        {1, nullptr, std::nullopt},
        {0, "id", std::nullopt},
        {nullptr, "id", std::nullopt},
        {true, "id", gc::BannerType::GUIDE_ID},
        {false, "fr", gc::BannerType::GUIDE_EN},
        {"1", "hi", gc::BannerType::GUIDE_HI},
    };
    for (const auto& c : cases) {
        Json patch = {{"uid", "10001"}, {"showguide", c.showguide}};
        // A null language stands for a field that is absent, so it is left out of the message
        // rather than sent as null.
        if (!c.lan.is_null()) patch["lan"] = c.lan;
        startDuel(patch);
        send(matchFinished());
        frames(1);  // the ready-go banner is shown
        // The ready-go banner uses the same showBanner call; clearing after its first frame leaves
        // only a following guide banner to be counted.
        screen->clearCalls();
        frames(2);  // and ends
        auto banners = shown("showBanner");
        if (c.banner) {
            ASSERT_EQ(banners.size(), 1u) << c.lan;
            EXPECT_EQ(banners[0]["args"][0], *c.banner);
        } else {
            EXPECT_TRUE(banners.empty()) << c.lan;
        }
    }
}

// Swaps and scores draw their transid from one counter that starts at 1 in each game, so the
// server sees them in one sequence. A report that is not sent must not use up a number, or the
// sequence would have a gap.
TEST_F(DuelTest, SwapAndScoreReportsNumberTheDuelsOwnTransactions) {
    startDuel();
    readyGo();
    logic().logicPK.reportSwap(makePos(4, 5), makePos(4, 6));
    logic().winCondition.addUserScore(1200);
    // A score report carries the score as it stands at the call, here 1200, and four zeros in
    // place of the swapped cells.
    logic().logicPK.reportScore();
    // With one of its cells null the swap is dropped: there is no third row and the counter stays
    // at 2.
    logic().logicPK.reportSwap(nullptr, makePos(4, 6));
    auto rows = pkReports();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["gameid"], "77");
    EXPECT_EQ(rows[0]["roomid"], "9");
    EXPECT_EQ(json::dump(rows[0]["datas"]),
              R"([{"transid":1,"score":0,"opdata":[4,5,4,6],"goods":{},"extra_info":{}}])");
    EXPECT_EQ(json::dump(rows[1]["datas"]),
              R"([{"transid":2,"score":1200,"opdata":[0,0,0,0],"goods":{},"extra_info":{}}])");
    EXPECT_EQ(logic().opId, 2);
}

// The level reports go to a different request URI and have no room. The score, the combo and the
// statistic are suppressed in a level, and the swap after them still gets transid 1, which shows
// that the suppressed calls took no number.
TEST_F(DuelTest, ALevelGameReportsItsSwapsAsLevelReportsAndNothingElse) {
    for (bool localId : {false, true}) {
        send(cannedDuel({{"vstype", 1}, {"level", 12}, {"islocalgameid", localId}, {"gameid", 5}}));
        host.clear();
        logic().logicPK.reportScore();
        logic().logicPK.reportCombo(gc::ComboType::Combo, 7, std::nullopt);
        logic().logicPK.reportComboStati(3);
        logic().logicPK.reportSwap(makePos(2, 2), makePos(3, 2));
        EXPECT_TRUE(pkReports().empty());
        EXPECT_TRUE(host.callsNamed("SendDataWithCode").empty());
        auto rows = passReports();
        ASSERT_EQ(rows.size(), 1u);
        // The game id was given as the number 5 and is reported as a string.
        EXPECT_EQ(rows[0]["gameid"], "5");
        EXPECT_FALSE(rows[0].contains("roomid"));
        const Json& row = rows[0]["datas"][0];
        EXPECT_EQ(row["transid"], 1);
        EXPECT_EQ(row["opdata"], Json::parse("[2,2,3,2]"));
        EXPECT_EQ(row["goods"], Json::object());
        // The extra values are strings too: level 12 becomes "12", and the local flag becomes "1"
        // or "0" rather than true or false. The text is compared as dumped, so the order of the
        // keys counts as well.
        EXPECT_EQ(json::dump(row["extra_info"]),
                  std::string(R"({"level":"12","islocalgameid":")") + (localId ? "1" : "0") + "\"}");
    }
}

// A combo is reported with either a count or a list of types. The missing one still has its key:
// an absent list is an empty string and an absent count is the string "nil", and the receiving
// side of a push has to read the same forms.
TEST_F(DuelTest, ComboReportsCarryTheirKindAndTheStatisticGoesToTheStatisticsChannel) {
    startDuel({{"uid", "10001"}, {"roomid", "9"}, {"level", 4}});
    logic().logicPK.reportCombo(gc::ComboType::Combo, 7, std::nullopt);
    logic().logicPK.reportCombo(gc::ComboType::Boom, std::nullopt, ComboTypeList{{3, 3}});
    // The statistic takes no transaction and adds no row; it is a host message with the level as
    // its map.
    logic().logicPK.reportComboStati(1);
    auto rows = pkReports();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(json::dump(rows[0]["datas"][0]["extra_info"]),
              R"({"combotype":"1","count":"7","typelist":""})");
    EXPECT_EQ(rows[0]["datas"][0]["opdata"], Json::parse("[0,0,0,0]"));
    EXPECT_EQ(json::dump(rows[1]["datas"][0]["extra_info"]),
              R"({"combotype":"2","count":"nil","typelist":[{"type":3,"subtype":3}]})");
    EXPECT_EQ(rows[1]["datas"][0]["transid"], 2);
    std::vector<HostEntry> stati;
    // The command code is compared because the statistic is told apart by its channel, which
    // entriesOf does not look at.
    for (const auto& e : hostEntries())
        if (e.command == gc::appcommandcode::APP_COMMAND_CODE_SEND_OP_TO_APP_STATI) stati.push_back(e);
    ASSERT_EQ(stati.size(), 1u);
    EXPECT_EQ(stati[0].operation, gc::appop::APP_OP_GAME_REPORT);
    EXPECT_EQ(json::dump(stati[0].detail), R"({"action":1,"map":4,"roomid":"9"})");
}

// The touch position is handed on unchanged, a negative coordinate included.
TEST_F(DuelTest, AnAvatarTouchGoesToTheHost) {
    startDuel();
    logic().avatarClickEvent("10002", 12, -34);
    auto clicks = entriesOf(gc::appop::APP_OP_GAME_USER_CLICK);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(json::dump(clicks[0]), R"({"uid":"10002","x":12,"y":-34})");
    // An empty avatar list sends no layout, so the one message counted is the one from the duel's
    // start.
    logic().didFinishInitAvatar({});
    EXPECT_EQ(entriesOf(gc::appop::APP_OP_GAME_USER_INFO).size(), 1u);
}

// The server sends the remaining time, and the used time follows as the limit minus that value. It
// is taken over only when it is greater than the own used time, so a late or repeated push never
// gives the player seconds back.
TEST_F(DuelTest, APushMovesTheOwnClockOnlyForward) {
    startDuel();
    readyGo();
    logic().winCondition.addUserTime(67);  // 53 seconds left
    // 120 minus 50 is 70 used, more than the own 67, so the clock jumps by three seconds and one
    // update is queued.
    push(pushOf(50, Json::array()));
    EXPECT_EQ(logic().winCondition.getUserTime(), 70);
    ASSERT_EQ(queued<GameViewUpdateUserTimeOp>().size(), 1u);
    EXPECT_EQ(queued<GameViewUpdateUserTimeOp>()[0]->time, 50);
    // 60 left would mean 60 used, which is behind 70; 50 left is equal to the present state; no
    // time at all says nothing. None of the three may move the clock or queue another update.
    push(pushOf(60, Json::array()));
    push(pushOf(50, Json::array()));
    push(pushOf(std::nullopt, Json::array()));
    EXPECT_EQ(logic().winCondition.getUserTime(), 70);
    EXPECT_EQ(queued<GameViewUpdateUserTimeOp>().size(), 1u);
}

// The same state can arrive several times, so the opponent's transid decides whether it is new,
// and opIdEn holds the last one drawn. No frame runs between the pushes, so the queue keeps
// growing and its sizes count everything drawn since the ready-go.
TEST_F(DuelTest, APushDrawsTheOpponentOncePerNewTransaction) {
    startDuel();
    readyGo();
    const Json combo5 = {{"combotype", "1"}, {"count", "5"}, {"typelist", ""}};
    const Json players = Json::array({player(10001, 9, 300), player(10002, 3, 500, combo5)});
    // Of the two entries only the one with the foreign uid is drawn; the own entry has the higher
    // transid 9, which must not end up in opIdEn.
    push(pushOf(std::nullopt, players));
    auto bars = queued<GameViewChangeProgressBarOp>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->side, gc::Side::Right);
    EXPECT_EQ(bars[0]->progress, 25);  // 500 of the target 2000
    EXPECT_EQ(bars[0]->score, 500);
    auto combos = queued<GameViewShowComboOp>();
    ASSERT_EQ(combos.size(), 1u);
    EXPECT_EQ(combos[0]->comboType, gc::ComboType::Combo);
    EXPECT_EQ(combos[0]->side, gc::Side::Right);
    EXPECT_EQ(combos[0]->data->number, 5);
    EXPECT_EQ(logic().opIdEn, 3);
    // The same notification on the other channel, then the push that the own report caused.
    push(pushOf(std::nullopt, players));
    // The time is new and steps the clock to 20 used, but the opponent still stands at transid 3.
    // The two parts of a push are judged separately, so one update of the time is queued and no
    // second bar or combo.
    push(pushOf(100, Json::array({player(10001, 10, 400), player(10002, 3, 500, combo5)})));
    EXPECT_EQ(queued<GameViewChangeProgressBarOp>().size(), 1u);
    EXPECT_EQ(queued<GameViewShowComboOp>().size(), 1u);
    EXPECT_EQ(queued<GameViewUpdateUserTimeOp>().size(), 1u);
    // The opponent's next report.
    push(pushOf(std::nullopt, Json::array({player(10002, 4, 2400)})));
    ASSERT_EQ(queued<GameViewChangeProgressBarOp>().size(), 2u);
    // 2400 of 2000 would be 120 percent; the bar is held at 100. This entry has no combo fields,
    // so the number of combos stays at one.
    EXPECT_EQ(queued<GameViewChangeProgressBarOp>()[1]->progress, 100);
    EXPECT_EQ(queued<GameViewShowComboOp>().size(), 1u);
    // Nothing of the opponent is reported back.
    EXPECT_TRUE(pkReports().empty());
}

// Own and foreign entries are told apart by comparing uids, so a number, a string and a whole
// floating-point value such as 10001.0 must all come to the same text "10001". If they did not,
// the own entry would be drawn as the opponent.
TEST_F(DuelTest, UidsCompareAsOneFormWhateverJsonKindCarriesThem) {
    struct Case {
        Json ownUid, pushedOwn, pushedOpponent;
    };
    const Case cases[] = {{"10001", "10001", "10002"},
                          {10001, 10001, 10002},
                          {10001, "10001", "10002"},
                          {"10001", 10001, 10002},
                          {10001.0, 10001, 10002.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(json::dump(Json::array({c.ownUid, c.pushedOwn, c.pushedOpponent})));
        startDuel(Json{{"uid", c.ownUid}, {"roomid", "9"}, {"gameid", "77"}});
        readyGo();
        logic().opInfos();
        ASSERT_EQ(logic().uid, "10001");
        const Json combo5 = {{"combotype", "1"}, {"count", "5"}, {"typelist", ""}};
        Json own = player(0, 9, 300), opponent = player(0, 3, 500, combo5);
        // The helper takes integers only, so the uid is replaced afterwards to keep the JSON kind
        // of the case.
        own["uid"] = c.pushedOwn;
        opponent["uid"] = c.pushedOpponent;
        push(pushOf(std::nullopt, Json::array({own, opponent})));
        auto bars = queued<GameViewChangeProgressBarOp>();
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0]->score, 500);
        EXPECT_EQ(queued<GameViewShowComboOp>().size(), 1u);
        EXPECT_EQ(logic().opIdEn, 3);
        // The own entry alone is no opponent, in whichever kind it comes.
        push(pushOf(std::nullopt, Json::array({own})));
        EXPECT_EQ(queued<GameViewChangeProgressBarOp>().size(), 1u);
    }
}

// Neither a missing text, nor broken JSON, nor valid JSON of another kind may change the game or
// cost the duel its push task. The deeply nested text also carries a last_time of 1, which would
// put the used time at 119, so the 0 below shows that such a push is not applied in part.
TEST_F(DuelTest, APushThatDoesNotDecodeIsIgnored) {
    startDuel();
    readyGo();
    logic().opInfos();
    const size_t before = logic().opInfos().size();
    // A good push but for one opponent field nested far too deep.
    const std::string deep =
        R"({"last_time":1,"player_info":[{"uid":10002,"transid":1,"score":5,"extra_info":)" +
        std::string(5000, '[') + std::string(5000, ']') + "}]}";
    for (const std::optional<std::string>& text : std::vector<std::optional<std::string>>{
             std::nullopt, "", "{not json", "[1,2]", "\"text\"", "null", deep})
        push(text);
    EXPECT_EQ(logic().opInfos().size(), before);
    EXPECT_EQ(logic().opIdEn, 0);
    EXPECT_EQ(logic().winCondition.getUserTime(), 0);
    // Still registered: the next good push is applied.
    push(pushOf(std::nullopt, Json::array({player(10002, 1, 100)})));
    EXPECT_EQ(logic().opIdEn, 1);
}

// The clock and the opponent are handled independently, and the opponent needs a known own uid to
// be told apart from the player.
TEST_F(DuelTest, APushWithoutAnOpponentOrAnOwnUidOnlyStepsTheClock) {
    startDuel();
    push(pushOf(100, Json::array({player(10001, 5, 100)})));
    // 120 minus 100 is 20 used, although the match has not been finished yet: the push sets the
    // clock without waiting for the ready-go.
    EXPECT_EQ(logic().winCondition.getUserTime(), 20);
    EXPECT_TRUE(queued<GameViewChangeProgressBarOp>().empty());

    // This game is started without a uid, so the entry for 10002 cannot be recognised as an
    // opponent and neither its score nor its combo is drawn. The limit is 60 here, so 40 left
    // again means 20 used.
    send(cannedDuel({{"vstype", 1}, {"wincondition", {{"time", 60}}}}));
    push(pushOf(40, Json::array({player(10002, 5, 100, {{"combotype", "1"}, {"count", "9"}})})));
    EXPECT_EQ(logic().winCondition.getUserTime(), 20);
    EXPECT_TRUE(queued<GameViewChangeProgressBarOp>().empty());
    EXPECT_TRUE(queued<GameViewShowComboOp>().empty());
    EXPECT_EQ(logic().opIdEn, 0);
}

// The combo is an extra of the state. When it cannot be read, be it for a list that is cut off, an
// object in place of the list, an unknown kind or no kind at all, only the combo is dropped and
// the score still reaches the bar.
TEST_F(DuelTest, AnUnreadableOpponentComboStillUpdatesTheBar) {
    startDuel();
    const Json extras[] = {
        {{"combotype", "2"}, {"count", "nil"}, {"typelist", "[{\"type\":3"}},
        {{"combotype", "3"}, {"count", "nil"}, {"typelist", "{}"}},
        {{"combotype", "9"}},
        {{"count", "6"}},
    };
    int64_t transid = 0;
    // Each push needs a new transid, because a repeated one would be ignored before its combo is
    // even looked at. The score stays at 100, so the four bars also show that an unchanged score
    // is drawn again.
    for (const Json& extra : extras)
        push(pushOf(std::nullopt, Json::array({player(10002, ++transid, 100, extra)})));
    EXPECT_TRUE(queued<GameViewShowComboOp>().empty());
    EXPECT_EQ(queued<GameViewChangeProgressBarOp>().size(), 4u);
}

// Converting a floating-point value that does not fit into an integer type is undefined in C++, so
// such values have to be limited before the conversion. The transid ends at 4294967295, the
// greatest 32-bit unsigned value, and a negative score at 0.
TEST_F(DuelTest, ServerNumbersOutOfTheirRangeAreHeldToIt) {
    startDuel();
    push(pushOf(std::nullopt, Json::array({Json{{"uid", 10002}, {"transid", 1e300}, {"score", -1e300}}})));
    ASSERT_EQ(queued<GameViewChangeProgressBarOp>().size(), 1u);
    EXPECT_EQ(queued<GameViewChangeProgressBarOp>()[0]->score, 0);
    EXPECT_EQ(logic().opIdEn, 4294967295);
    push(Json{{"last_time", -1e300}, {"player_info", Json::array()}});
    // A remaining time below zero counts as none left.
    EXPECT_EQ(logic().winCondition.getRemainingTime(), 0);
}

// A refresh carries the same state as a push and follows the same rules for the clock and the
// transid, but it catches up on what was missed, so a combo contained in it is not played.
TEST_F(DuelTest, ARefreshResynchronisesTheClockAndTheOpponentWithoutCombos) {
    startDuel();
    readyGo();
    auto refresh = [this](const Json& state) {
        send(Json{{"operationtype", 5}, {"operationinfo", Json::array({state})}});
    };
    refresh({{"last_time", 90},
             {"player_info", Json::array({player(10001, 4, 100),
                                          player(10002, 7, 1000, {{"combotype", "1"}, {"count", "8"}})})}});
    // 90 left of 120 is 30 used, and 1000 of the target 2000 fills half of the bar.
    EXPECT_EQ(logic().winCondition.getUserTime(), 30);
    EXPECT_EQ(logic().opIdEn, 7);
    ASSERT_EQ(queued<GameViewChangeProgressBarOp>().size(), 1u);
    EXPECT_EQ(queued<GameViewChangeProgressBarOp>()[0]->progress, 50);
    EXPECT_TRUE(queued<GameViewShowComboOp>().empty());
    // Only the own state: the clock steps, nothing else; no remaining time: the clock stays.
    refresh({{"last_time", 80}, {"player_info", Json::array({player(10001, 5, 100)})}});
    refresh({{"player_info", Json::array({player(10002, 8, 1200)})}});
    refresh({{"last_time", 70}});
    // The last refresh has 70 left, hence 50 used. The times 90, 80 and 70 each moved the clock,
    // which makes three updates, and the opponent's transids 7 and 8 make two bars.
    EXPECT_EQ(logic().winCondition.getUserTime(), 50);
    EXPECT_EQ(logic().opIdEn, 8);
    EXPECT_EQ(queued<GameViewChangeProgressBarOp>().size(), 2u);
    EXPECT_EQ(queued<GameViewUpdateUserTimeOp>().size(), 3u);
}

}  // namespace
}  // namespace zarvoroot::testing
