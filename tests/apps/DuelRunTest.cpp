// The runner playing duels: the host's match-finished, game-end and push events, the canned duel
// scripted without a swipe, and --autoplay from the start to the end of the canned duel.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "SimBinary.h"
#include "apps/zarvoro-sim/SimOptions.h"
#include "apps/zarvoro-sim/SimRunner.h"
#include "apps/zarvoro-sim/SimScript.h"
#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"
#include "zarvoroot/common/script/base/FakeGameApp.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoro_sim {
namespace {

using zarvoroot::Json;

// Each test drives a SimRunner or the built binary and checks the JSON lines it printed, picked
// apart by the static helpers. The runner is kept as a member so that its world and log can still
// be read after run() has returned.
class DuelRunTest : public ::testing::Test {
  protected:
    // Reset on both sides, so a test neither inherits constants from an earlier one nor leaves its
    // own behind.
    DuelRunTest() { zarvoroot::resetBaseConstants(); }
    ~DuelRunTest() override { zarvoroot::resetBaseConstants(); }

    // Parses the options and the script, plays the run and returns its output with one Json per
    // line. Json::parse throws on a line that is not JSON, so stray output fails the test too.
    std::vector<Json> run(const std::vector<std::string>& args, const std::string& events = "",
                          const std::string& levelMessage = "",
                          SimRunner::Entry entry = SimRunner::installGame) {
        std::string error;
        auto o = parseOptions(args, error);
        EXPECT_TRUE(o) << error;
        o->levelMessage = levelMessage;
        auto parsed = parseScript(events, error);
        EXPECT_TRUE(parsed) << error;
        out.str("");
        // The old runner is destroyed before the next is built; assigning the new one directly
        // would have both alive at once in the tests that call run() more than once.
        runner.reset();
        runner = std::make_unique<SimRunner>(*o, parsed.value_or(std::vector<SimEvent>{}), out, entry, false);
        runner->run();
        std::vector<Json> lines;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) lines.push_back(Json::parse(l));
        return lines;
    }
    // The canned duel's start message, with the level's fields changed by `patch`.
    static std::string cannedDuel(const Json& patch) {
        // Only the first operationinfo entry is patched, and a patched field replaces the whole
        // value: {"uid": "10001"} changes uid and leaves the other fields as they are.
        Json message = zarvoroot::FakeGameApp::startMessageJson();
        for (const auto& [k, v] : patch.items()) message["operationinfo"][0][k] = v;
        return zarvoroot::json::dump(message);
    }
    static std::vector<Json> screenArgs(const std::vector<Json>& lines, const std::string& name) {
        std::vector<Json> out;
        // value() gives the empty default for lines without a screen field, so those are passed
        // over.
        for (const auto& l : lines)
            if (l.value("screen", "") == name) out.push_back(l["args"]);
        return out;
    }
    // The entries of the operation messages sent to the host, in order.
    static std::vector<Json> hostEntries(const std::vector<Json>& lines) {
        std::vector<Json> out;
        for (const auto& l : lines)
            if (l.value("call", "") == "SendDataWithCode" && l["code"] == 0) {
                // The message travels as text inside the call's data field, so it has to be parsed
                // a second time; the entries of the detail lists are joined into one list.
                const Json message = Json::parse(l["data"].get<std::string>());
                for (const auto& d : message["detail"]) out.push_back(d);
            }
        return out;
    }
    // Entries with operation 1 name a sound in their detail; the tests count operation 2 as
    // vibrations and treat 4 as a game-over result.
    static std::vector<std::string> sounds(const std::vector<Json>& lines) {
        std::vector<std::string> out;
        for (const auto& d : hostEntries(lines))
            if (d["operation"] == 1) out.push_back(d["detail"]["voice"]);
        return out;
    }
    // The report rows of the PK report tasks, in order.
    static std::vector<Json> pkReports(const std::vector<Json>& lines) {
        // A report is recognised by both its opType and its req_uri, so other tasks handed to the
        // host are left out. The first row of datas is taken.
        std::vector<Json> out;
        for (const auto& l : lines)
            if (l.value("call", "") == "DoTaskInApp" && l["json"]["opType"] == 2 &&
                l["json"]["req_uri"] == 35754)
                out.push_back(l["json"]["req_data"]["datas"][0]);
        return out;
    }
    static size_t count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<size_t>(std::count(list.begin(), list.end(), item));
    }

    // Declared before runner, so the stream outlives the runner that was given it.
    std::ostringstream out;
    std::unique_ptr<SimRunner> runner;
};

TEST_F(DuelRunTest, TheHostEventsOfTheScript) {
    std::string error;
    // The two push lines differ in form only: text is kept as it is and an object is written out
    // as text, so both end as the same kind of string.
    auto events = parseScript(R"({"at":2,"matchFinish":true}
{"at":3,"gameEnd":true}
{"at":4,"push":"{\"last_time\":50}"}
{"at":5,"push":{"last_time":40}})",
                              error);
    ASSERT_TRUE(events) << error;
    EXPECT_EQ((*events)[0].kind, SimEvent::Kind::MatchFinish);
    EXPECT_EQ((*events)[1].kind, SimEvent::Kind::GameEnd);
    EXPECT_EQ((*events)[2].kind, SimEvent::Kind::Push);
    EXPECT_EQ((*events)[2].text, R"({"last_time":50})");
    EXPECT_EQ((*events)[3].text, R"({"last_time":40})");
    // A flag event needs the value true: false and the number 1 are refused.
    for (const char* bad : {R"({"at":1,"matchFinish":false})", R"({"at":1,"gameEnd":1})"})
        EXPECT_FALSE(parseScript(bad, error)) << bad;
    EXPECT_TRUE(parseOptions({"--autoplay"}, error)->autoplay);
    EXPECT_FALSE(parseOptions({}, error)->autoplay);
}

TEST_F(DuelRunTest, AScriptedDuelWithoutSwipesCountsDownOnceASecondAndEndsAtItsTimeLimit) {
    // The clock as the screen shows it, with the engine time of each change.
    std::vector<std::pair<double, int64_t>> clock;
    // Wraps the normal entry to watch the screen calls as they happen. installGame must come
    // first, since the observer goes on the interface it puts in place, and runner is looked up
    // only when a call arrives.
    auto entry = [this, &clock](zarvoroot::ZarvoMain& main) {
        SimRunner::installGame(main);
        auto* screen = dynamic_cast<zarvoroot::HeadlessScreen*>(zarvoroot::g_game_interface);
        ASSERT_TRUE(screen);
        screen->setObserver([this, &clock](const Json& call) {
            if (call["screen"] == "changeTime") clock.push_back({runner->world().clock(), call["args"][0]});
        });
    };
    // 600 frames of 0.25 s make 150 s, enough for the 120 clock changes expected below. 0.25 is
    // exact in binary, so the one-second gaps carry no rounding from adding it up.
    auto lines = run({"--profile", "windows", "--dt", "0.25", "--frames", "600"},
                     R"({"at":2,"swipe":[1,3,2,3]}
{"at":3,"matchFinish":true}
{"at":4,"swipe":[1,3,2,3]})",
                     "", entry);
    EXPECT_EQ(count(sounds(lines), "ready_go"), 1u);
    EXPECT_EQ(count(sounds(lines), "count_down1"), 7u);
    EXPECT_EQ(count(sounds(lines), "count_down2"), 3u);
    size_t vibrations = 0;
    // The comparison is a bool, so the sum counts the matching entries.
    for (const auto& d : hostEntries(lines)) vibrations += d["operation"] == 2;
    EXPECT_EQ(vibrations, 1u);
    // The swipe before the clock started is refused; the one after it is reported.
    size_t swaps = 0;
    for (const auto& row : pkReports(lines)) swaps += row["opdata"] == Json::parse("[1,3,2,3]");
    EXPECT_EQ(swaps, 1u);

    ASSERT_EQ(clock.size(), 120u);
    for (size_t i = 0; i < clock.size(); ++i) {
        // The first value shown is 119, and the last, at index 119, is 0.
        EXPECT_EQ(clock[i].second, 119 - static_cast<int64_t>(i));
        if (i > 0) {
            EXPECT_DOUBLE_EQ(clock[i].first - clock[i - 1].first, 1.0);
        }
    }
    Json end;
    for (const auto& l : lines)
        if (l.contains("gameOver")) end = l["gameOver"];
    ASSERT_FALSE(end.is_null());
    EXPECT_EQ(end["timeLeft"], 0);
    EXPECT_EQ(end["won"], false);
    EXPECT_EQ(end["vstype"], 2);
    // A duel's result is the host's: no game-over result is sent.
    for (const auto& d : hostEntries(lines)) EXPECT_NE(d["operation"], 4);
}

// The same swipe is sent before the match-finished event, in the same frame as it and one frame
// later; exactly one of the three may reach the screen.
TEST_F(DuelRunTest, SwipesAreRefusedUntilTheReadyGoHasEndedAndThenReported) {
    // Column 1 gets three candies of colour 1.
    auto lines =
        run({"--profile", "windows", "--dump-screen", "--frames", "60"}, R"({"at":2,"swipe":[4,2,4,1]}
{"at":3,"matchFinish":true}
{"at":3,"swipe":[4,2,4,1]}
{"at":4,"swipe":[4,2,4,1]})");
    auto swaps = screenArgs(lines, "swapCandy");
    ASSERT_EQ(swaps.size(), 1u);
    // The swipe's first two numbers are the row and column of the cell it starts from.
    EXPECT_EQ(swaps[0][0], Json::parse(R"({"row":4,"column":2})"));
    // The swap is reported when it is accepted, then every change of the score.
    auto rows = pkReports(lines);
    ASSERT_GE(rows.size(), 2u);
    // Compared as text, which also fixes the order of the keys. The score is still 0 because the
    // swap is reported before its match has scored.
    EXPECT_EQ(zarvoroot::json::dump(rows[0]),
              R"({"transid":1,"score":0,"opdata":[4,2,4,1],"goods":{},"extra_info":{}})");
    for (size_t i = 1; i < rows.size(); ++i) {
        // Report numbers start at 1 and have no gaps: rows[1] carries 2. Rows that report a score
        // and no move have four zeros as opdata.
        EXPECT_EQ(rows[i]["transid"], i + 1);
        EXPECT_EQ(rows[i]["opdata"], Json::parse("[0,0,0,0]"));
        EXPECT_GE(rows[i]["score"], rows[i - 1]["score"]);
    }
    EXPECT_GE(rows.back()["score"], 60);
}

// The opponent's pushes move the bar and show a combo once per new transid: the repeat in frame 4
// and the text that is not JSON in frame 5 lead to no extra call. Doubling the score from 500 to
// 1000 doubles the bar value from 25 to 50.
TEST_F(DuelRunTest, PushEventsCompleteTheDuelsPushTask) {
    // The uid is the one cannedDuel is patched with below, so this row is the player's own; the
    // expected calls show no bar change for it.
    const Json own = {{"uid", 10001}, {"transid", 4}, {"score", 60}};
    auto opponent = [](int64_t transid, int64_t score) {
        return Json{{"uid", 10002},
                    {"transid", transid},
                    {"score", score},
                    {"extra_info", {{"combotype", "1"}, {"count", "5"}, {"typelist", ""}}}};
    };
    // The inner dump turns the push into text and the outer one escapes that text, so the event
    // carries the string form of a push on a line of its own.
    auto pushLine = [](int frame, const Json& push) {
        return zarvoroot::json::dump(Json{{"at", frame}, {"push", zarvoroot::json::dump(push)}}) + "\n";
    };
    const Json first = {{"last_time", 100}, {"player_info", Json::array({own, opponent(1, 500)})}};
    std::string script = pushLine(3, first) + pushLine(4, first) +
                         R"({"at":5,"push":"not json"})"
                         "\n" +
                         pushLine(6, {{"player_info", Json::array({opponent(2, 1000)})}}) +
                         R"({"at":7,"matchFinish":true})"
                         "\n";
    auto lines = run({"--dump-screen", "--frames", "12"}, script, cannedDuel({{"uid", "10001"}}));
    EXPECT_EQ(screenArgs(lines, "changebarProgress"),
              (std::vector<Json>{Json::parse("[2,25,500]"), Json::parse("[2,50,1000]")}));
    auto combos = screenArgs(lines, "showCombo");
    ASSERT_EQ(combos.size(), 2u);
    EXPECT_EQ(combos[0][0], 1);
    EXPECT_EQ(combos[0][1], 2);
    EXPECT_EQ(combos[0][2]["number"], 5);
    // The first clock value shown is the last_time of the first push.
    EXPECT_EQ(screenArgs(lines, "changeTime").front(), Json::parse("[100]"));
    EXPECT_TRUE(pkReports(lines).empty());
}

// The stub controllers register no push, so the event has no receiver; the run must still finish
// and leave a warning in the log.
TEST_F(DuelRunTest, APushWithoutARegisteredPushIsReported) {
    run({"--frames", "2"}, R"({"at":1,"push":"{}"})", "", SimRunner::installStubControllers);
    EXPECT_TRUE(runner->world().log().contains("no push is registered", engine::LogLevel::Warning));
}

TEST_F(DuelRunTest, AutoplayPlaysTheCannedDuelFromItsStartToItsEndUnderBothProfiles) {
    // The Windows run gets no start message and the Android one is handed the canned message; both
    // must then play the same duel.
    auto windows = run({"--profile", "windows", "--autoplay", "--board", "--frames", "9000"});
    auto android =
        run({"--autoplay", "--board", "--frames", "9000"}, "", zarvoroot::FakeGameApp::startMessage());
    for (const auto* lines : {&windows, &android}) {
        ASSERT_FALSE(lines->empty());
        const Json& last = lines->back();
        ASSERT_TRUE(last.contains("gameOver")) << zarvoroot::json::dump(last);
        const Json& end = last["gameOver"];
        EXPECT_TRUE(end["won"] == true || end["stepsLeft"] == 0 || end["timeLeft"] == 0)
            << zarvoroot::json::dump(end);
        EXPECT_EQ(count(sounds(*lines), "ready_go"), 1u);
        // Every accepted swipe is reported: as many swap reports as steps used.
        size_t swaps = 0;
        for (const auto& row : pkReports(*lines)) swaps += row["opdata"] != Json::parse("[0,0,0,0]");
        // The canned duel allows 6 steps: with 2 left, 4 reports with a non-zero opdata are
        // expected.
        EXPECT_EQ(swaps, 6 - end["stepsLeft"].get<size_t>());
    }
    // Keeps the board and result lines, so differences in the other output of the two profiles do
    // not matter to the comparison.
    auto boardsOf = [](const std::vector<Json>& lines) {
        std::vector<Json> out;
        for (const auto& l : lines)
            if (l.contains("board") || l.contains("gameOver")) out.push_back(l);
        return out;
    };
    EXPECT_EQ(boardsOf(windows), boardsOf(android));
}

TEST_F(DuelRunTest, AutoplayPlaysTheCannedDuelToTheSameEndOnTheGameScreen) {
    // Trailing newlines are cut first, then the text after the last remaining newline is parsed.
    // For a single line the search gives npos, and npos + 1 is 0, so the whole text is taken.
    auto lastLine = [](const std::string& out) {
        std::string text = out.substr(0, out.find_last_not_of('\n') + 1);
        return Json::parse(text.substr(text.find_last_of('\n') + 1));
    };
    auto [status, game] = runBinary("--screen game --profile windows --autoplay --frames 9000");
    auto [headlessStatus, headless] =
        runBinary("--screen headless --profile windows --autoplay --frames 9000");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(headlessStatus, 0);
    const Json end = lastLine(game);
    ASSERT_TRUE(end.contains("gameOver")) << zarvoroot::json::dump(end);
    // The drawn animations take their time, so the end comes in another frame and second.
    Json drawn = end["gameOver"], plain = lastLine(headless)["gameOver"];
    // Time must be left over: had the clock stopped the drawn run, it could have ended with fewer
    // moves than the headless one.
    EXPECT_GT(drawn["timeLeft"].get<int64_t>(), 0);
    drawn.erase("timeLeft");
    plain.erase("timeLeft");
    EXPECT_EQ(drawn, plain);
}

// The touch script presses at x 52, moves to 18 and then 43 pixels right of that and releases
// there; the swipe script asks for the move from (1, 1) to (1, 2) directly. Equal report rows mean
// that both led to the same move and the same scores.
TEST_F(DuelRunTest, OnTheGameScreenTouchesOnACandyMakeTheMoveTheSwipeEventMakes) {
    // Cell (1, 1) of the duel's board lies at (52, 407.5) from the top-left of a 720 by 1280 window; the
    // moves come after the two seconds of the ready-go banner.
    const std::string touches = R"({"at":1,"matchFinish":true}
{"at":140,"touch":[0,52,407.5]}
{"at":141,"touch":[1,70,407.5]}
{"at":142,"touch":[1,95,407.5]}
{"at":143,"touch":[2,95,407.5]})";
    const std::string swipe = R"({"at":1,"matchFinish":true}
{"at":140,"swipe":[1,1,1,2]})";
    auto byTouch = pkReports(
        run({"--profile", "windows", "--frames", "320"}, touches, "", SimRunner::installGameScreen));
    auto bySwipe =
        pkReports(run({"--profile", "windows", "--frames", "320"}, swipe, "", SimRunner::installGameScreen));
    // Without this, two empty lists would compare equal.
    ASSERT_FALSE(bySwipe.empty());
    EXPECT_EQ(byTouch, bySwipe);
    size_t swaps = 0;
    for (const auto& row : byTouch) swaps += row["opdata"] != Json::parse("[0,0,0,0]");
    EXPECT_EQ(swaps, 1u);
}

TEST_F(DuelRunTest, TheGameScreenShowsTheDuelsBackgroundsAndItsNineByNineCells) {
    auto [status, out] = runBinary("--screen game --profile windows --frames 120 --dump-scene");
    EXPECT_EQ(status, 0);
    std::istringstream lines(out);
    std::vector<Json> backgrounds;
    std::set<std::pair<double, double>> cells;
    for (std::string line; std::getline(lines, line);) {
        // Exceptions are off, so a line that is not JSON gives a discarded value, which is no
        // object and is skipped.
        const Json j = Json::parse(line, nullptr, false);
        if (!j.is_object() || !j.contains("scene")) continue;
        const Json& w = j["scene"];
        const std::string picture = w.value("picture", "");
        // A set keeps one entry per position, so a count of 81 means 81 distinct cells and not 81
        // drawings.
        if (picture == "docs:Image/Grid/b02.png") cells.insert({w["x"].get<double>(), w["y"].get<double>()});
        // rfind with position 0 matches at the start only, so this is a test for a prefix.
        if (picture.rfind("docs:Image/vsbg", 0) == 0) backgrounds.push_back(w);
        EXPECT_NE(picture, "docs:Image/bg.png");
    }
    ASSERT_EQ(backgrounds.size(), 3u);
    EXPECT_EQ(backgrounds[0]["layer"], 1000);
    // A 720 by 1280 window: the duel's board top lies 369 pixels under the top edge.
    EXPECT_EQ(cells.size(), 81u);
    // Pairs sort by x, then y, so the first is the bottom cell of the left column and the last is
    // the top cell of the right one. Positions count from the window's centre with y upwards, and
    // cells are 77 apart: x runs from -4 * 77 to 4 * 77, y from 640 - 369 - 38.5 = 232.5 down to
    // -383.5.
    EXPECT_EQ(*cells.begin(), (std::pair<double, double>{-308, 640 - 369 - 38.5 - 8 * 77}));
    EXPECT_EQ(*cells.rbegin(), (std::pair<double, double>{308, 640 - 369 - 38.5}));
}

TEST_F(DuelRunTest, AutoplayPlaysADuelWithACollectGoalToItsEndOnBothScreens) {
    // A duel has no goal panel: every collect flight is counted as it starts, on either screen.
    const std::string level =
        R"({"randseed":3,"vstype":2,"boardrow":7,"boardcolumn":7,"uid":"1","playerlist":[{"uid":"1"},)"
        R"({"uid":"2"}],"wincondition":{"time":30,"step":6,"collect":[{"type":1,"number":50}]}})";
    std::string error;
    const auto message = levelStartMessage(level, error);
    ASSERT_TRUE(message) << error;
    for (const char* screen : {"headless", "game"}) {
        // Adds the screen's name to failure messages, which would otherwise not tell the two runs
        // apart.
        SCOPED_TRACE(screen);
        auto lines =
            run({"--autoplay", "--screen", screen, "--frames", "4000", "--dump-screen"}, "", *message);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(
            std::any_of(lines.begin(), lines.end(), [](const Json& l) { return l.contains("gameOver"); }));
        EXPECT_FALSE(screenArgs(lines, "showCollectInfo").empty());
    }
}

TEST_F(DuelRunTest, AutoplayThatRunsOutOfFramesSaysSo) {
    // Ten frames pass before the duel can end, and reaching that limit must show as a warning in
    // the log.
    auto lines = run({"--profile", "windows", "--autoplay", "--frames", "10"});
    EXPECT_TRUE(
        runner->world().log().contains("the game has not ended after 10 frames", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace zarvoro_sim
