// The runner with the game's own controllers and the headless screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "apps/zarvoro-sim/SimOptions.h"
#include "apps/zarvoro-sim/SimRunner.h"
#include "apps/zarvoro-sim/SimScript.h"
#include "tests/apps/SimBinary.h"
#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/main/GameMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoro_sim {
namespace {

using zarvoroot::Json;

// A file that cannot be opened gives an empty string rather than an error, so a wrong path only
// shows in what the caller makes of the empty text.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Passes the file's text through levelStartMessage. A refusal is noted as a non-fatal failure with
// its reason and the caller gets an empty message, so the test body still goes on.
std::string levelMessage(const std::string& file) {
    std::string error;
    auto m = levelStartMessage(readFile(std::string(ZARVORO_TEST_DATA) + "/apps/" + file), error);
    EXPECT_TRUE(m) << error;
    return m.value_or("");
}

// A receiver that notes the swipes it gets.
struct SwipeNotes : zarvoroot::LogicControllerInterface {
    // Only candySwapCallBack records anything. The other callbacks are empty, so a swipe is noted
    // and no game logic follows from it.
    struct Receiver : zarvoroot::GameRenderCallback {
        // Borrowed from the test, whose vector must outlive each swipe delivered. It is null until
        // the SwipeNotes constructor sets it, and candySwapCallBack uses it unchecked.
        std::vector<std::string>* notes = nullptr;
        // Writes both cells row first in the order received: a swipe from row 3, column 4 to row
        // 3, column 5 becomes "3x4 3x5".
        void candySwapCallBack(const zarvoroot::BoardPosPtr& a, const zarvoroot::BoardPosPtr& b) override {
            notes->push_back(std::to_string(a->row) + "x" + std::to_string(a->column) + " " +
                             std::to_string(b->row) + "x" + std::to_string(b->column));
        }
        void swapCandyDidFinish(const zarvoroot::BoardPosPtr&, const zarvoroot::BoardPosPtr&,
                                const zarvoroot::BoardPosPtr&) override {}
        void showCandyShowFinishPart1(const zarvoroot::BeanBombInfoPtr&) override {}
        void showCandyShowFinishPart2(const zarvoroot::BeanBombInfoPtr&) override {}
        void candyBombDidFinish(const zarvoroot::BeanBombInfoPtr&, const zarvoroot::BombListPtr&) override {}
        void showRayShowFinish(const zarvoroot::BeanBombInfoPtr&) override {}
        void specCandyShowFinish(const zarvoroot::BoardPosPtr&) override {}
        void dropCandyDidFinish(const zarvoroot::BoardPosPtr&, const zarvoroot::BoardPosPtr&) override {}
        void candyRayFinish(const zarvoroot::BeanBombInfoPtr&, const zarvoroot::BoardPosPtr&) override {}
        void RayToRayBombFinish(const zarvoroot::BoardPosPtr&, int64_t) override {}
        void newCandyCreateFinish(const zarvoroot::BoardPosPtr&) override {}
        void barrierBombDidFinish(int64_t, int64_t, int64_t, const zarvoroot::BeanBarrierListPtr&) override {}
        void showGameOverInfoFinish() override {}
        void readyGoDidFinish() override {}
        void didFinishInitAvatar(const std::vector<zarvoroot::BeanAvatarDetailInfo>&) override {}
        void avatarClickEvent(const Json&, double, double) override {}
        void stepRewardStep1Finish(const zarvoroot::BoardPosPtr&) override {}
        void stepRewardStep2Finish(const zarvoroot::BoardPosPtr&) override {}
        void showCollectFinish(int64_t, int64_t) override {}
        void grassShowDidFinish(const zarvoroot::BoardPosPtr&) override {}
        void turntableDidFinish(const zarvoroot::BoardPosPtr&) override {}
        void boxScaleAniDidFinish(const zarvoroot::BoardPosPtr&) override {}
        void timerHandle(double) override {}
    };
    // The receiver already exists here although it is declared further down, because default
    // member initialisers run before the constructor's body.
    explicit SwipeNotes(std::vector<std::string>& notes) { receiver->notes = &notes; }
    // Registers through the global game interface, so that must be set before the controller is
    // initialised.
    void Initialize() override { zarvoroot::g_game_interface->setCallBack(receiver); }
    void OnUpdate(double) override {}
    void OnData(const std::string&) override {}
    void Exit() override {}
    std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
};

// Runs games inside the test process. The base constants are process-wide, so they are reset
// before and after each test to keep one test's values out of the next.
class GameRunTest : public ::testing::Test {
  protected:
    GameRunTest() { zarvoroot::resetBaseConstants(); }
    ~GameRunTest() override { zarvoroot::resetBaseConstants(); }

    // Plays one whole run and returns its output, one JSON value per printed line, so a line that
    // is not JSON breaks the test. A script that fails to parse is noted as a failure and the run
    // goes on without events. The entry decides which controllers are installed.
    std::vector<Json> run(SimOptions o, const std::string& events = "",
                          SimRunner::Entry entry = SimRunner::installGame) {
        std::string error;
        auto parsed = parseScript(events, error);
        EXPECT_TRUE(parsed) << error;
        out.str("");
        // Destroys the previous runner before the next is built. The assignment below alone would
        // construct the new one while the old still lived, with both using the game's globals.
        runner.reset();
        runner = std::make_unique<SimRunner>(o, parsed.value_or(std::vector<SimEvent>{}), out, entry, false);
        runner->run();
        std::vector<Json> lines;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) lines.push_back(Json::parse(l));
        return lines;
    }
    // Takes the arguments without a program name. Refused arguments are noted as a failure and
    // replaced by default options.
    static SimOptions options(const std::vector<std::string>& args) {
        std::string error;
        auto o = parseOptions(args, error);
        EXPECT_TRUE(o) << error;
        return o.value_or(SimOptions{});
    }
    // Keeps the order of the calls and drops lines of other kinds, so a test can compare the exact
    // sequence of screen calls.
    static std::vector<std::string> screenNames(const std::vector<Json>& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.contains("screen")) out.push_back(l["screen"]);
        return out;
    }
    // Returns the whole line, not just the rows, so comparing two results also compares the frames
    // the boards were printed in.
    static std::vector<Json> boards(const std::vector<Json>& lines) {
        std::vector<Json> out;
        for (const auto& l : lines)
            if (l.contains("board")) out.push_back(l);
        return out;
    }

    // Declared before the runner, so it is destroyed after it: the runner is given this stream and
    // must not outlive it.
    std::ostringstream out;
    std::unique_ptr<SimRunner> runner;
};

TEST_F(GameRunTest, TheNewOptionsAndTheSwipeEvent) {
    SimOptions o = options({"--level", "level.json", "--dump-screen", "--board"});
    EXPECT_EQ(o.level, "level.json");
    EXPECT_TRUE(o.dumpScreen);
    EXPECT_TRUE(o.board);
    EXPECT_FALSE(options({}).dumpScreen);

    std::string error;
    auto events = parseScript("{\"at\":4,\"swipe\":[3,4,3,5]}", error);
    ASSERT_TRUE(events) << error;
    EXPECT_EQ((*events)[0].kind, SimEvent::Kind::Swipe);
    // The four numbers are the start cell's row and column, then the target's, so the last one, 5,
    // is the target column.
    EXPECT_EQ((*events)[0].cells[3], 5);
    // One number too few, a string among the numbers, and no list at all: each must be refused
    // with an error that names the key.
    for (const char* bad : {"{\"at\":1,\"swipe\":[3,4,3]}", "{\"at\":1,\"swipe\":[3,4,3,\"5\"]}",
                            "{\"at\":1,\"swipe\":true}"}) {
        EXPECT_FALSE(parseScript(bad, error)) << bad;
        EXPECT_NE(error.find("swipe"), std::string::npos) << error;
    }
}

TEST_F(GameRunTest, ALevelFileBecomesAStartMessage) {
    std::string fromLevel = levelMessage("level-local.json");
    EXPECT_EQ(Json::parse(fromLevel)["operationtype"], 1);
    EXPECT_EQ(Json::parse(fromLevel)["operationinfo"][0]["randseed"], 11);
    // Both files must give exactly the same text, so a run cannot depend on which of the two forms
    // it was given.
    EXPECT_EQ(levelMessage("start-local.json"), fromLevel);
    std::string error;
    EXPECT_FALSE(
        levelStartMessage(readFile(std::string(ZARVORO_TEST_DATA) + "/apps/level-not-object.json"), error));
    EXPECT_FALSE(error.empty());
    // The brackets are balanced, so the depth is what is wrong with this text: 5000 lists inside
    // the object against a limit of 256.
    const std::string deep = R"({"randseed":1,"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    EXPECT_FALSE(levelStartMessage(deep, error));
    EXPECT_EQ(error, "the level file nests deeper than 256 levels");
    // A script line has the same depth limit, and its error also gives the line, counted from 1.
    EXPECT_FALSE(
        parseScript(R"({"at":1,"onData":)" + std::string(5000, '[') + std::string(5000, ']') + "}", error));
    EXPECT_EQ(error, "script line 1: nested deeper than 256 levels");
}

TEST_F(GameRunTest, TheCannedDuelSetsUpTheScreenAndTellsTheHost) {
    auto lines = run(options({"--profile", "windows", "--dump-screen", "--frames", "2"}));
    // The full sequence is compared, so an added, missing or reordered screen call fails here,
    // including the two resets in a row.
    EXPECT_EQ(screenNames(lines),
              (std::vector<std::string>{"setCallBack", "Preload", "OnWindowCreated", "reset", "reset",
                                        "initBoard", "showWinGameInfo", "initBarrier", "initCandy",
                                        "startCountDown", "showPlayers", "Exit"}));
    // Line indexes of the initCandy call and of the host message. If the message never comes,
    // drawn stays 0 and the final comparison fails, as 0 is not greater than any index.
    size_t candies = 0, drawn = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Json& l = lines[i];
        if (l.value("screen", "") == "initBoard") {
            EXPECT_EQ(l["args"][1], 9);
            EXPECT_EQ(l["args"][2], 9);
        }
        if (l.value("screen", "") == "initCandy") candies = i;
        // The order of the conditions matters: code and data are read only on lines known to be
        // this call. The data is itself JSON text inside a string, so it is parsed a second time.
        if (l.value("call", "") == "SendDataWithCode" && l["code"] == 0 &&
            Json::parse(l["data"].get<std::string>())["detail"][0]["operation"] == 3)
            drawn = i;
    }
    EXPECT_GT(drawn, candies);
}

TEST_F(GameRunTest, TheAndroidProfilePlaysTheLevelAndPrintsTheQuietBoard) {
    SimOptions o = options({"--board", "--frames", "3"});
    // The message is set by hand because options() only parses arguments and reads no level file.
    o.levelMessage = levelMessage("level-local.json");
    auto first = boards(run(o));
    ASSERT_EQ(first.size(), 1u);  // printed once: nothing changes afterwards
    EXPECT_EQ(first[0]["frame"], 0);
    const Json& rows = first[0]["board"];
    ASSERT_EQ(rows.size(), 7u);
    // These checks read fixed text positions, characters 0 to 2 of the first row and 6 to 9 of the
    // fourth, so a change to the width of a printed cell breaks them.
    EXPECT_EQ(rows[0].get<std::string>().substr(0, 3), "3h ");
    EXPECT_EQ(rows[3].get<std::string>().substr(6, 4), "./s ");

    o.levelMessage = levelMessage("start-local.json");
    auto second = boards(run(o));
    EXPECT_EQ(second, first);
}

// With neither a level nor a host message no board is set up: the screen calls go from the
// window's creation straight to Exit.
TEST_F(GameRunTest, WithoutALevelTheAndroidProfileWaitsForTheHost) {
    auto lines = run(options({"--board", "--dump-screen", "--frames", "2"}));
    EXPECT_TRUE(boards(lines).empty());
    EXPECT_EQ(screenNames(lines),
              (std::vector<std::string>{"setCallBack", "Preload", "OnWindowCreated", "Exit"}));
}

TEST_F(GameRunTest, ASwipeReachesTheScreensReceiver) {
    std::vector<std::string> notes;
    run(options({"--frames", "3"}), "{\"at\":2,\"swipe\":[3,4,3,5]}\n{\"at\":3,\"swipe\":[1,1,0,1]}\n",
        [&notes](zarvoroot::ZarvoMain& main) {
            // The game is installed first and only the logic controller's creator is then
            // replaced, so the swipes travel through the rest of the normal set-up.
            SimRunner::installGame(main);
            main.logicControllerCreator = [&notes] { return std::make_shared<SwipeNotes>(notes); };
        });
    EXPECT_EQ(notes, (std::vector<std::string>{"3x4 3x5", "1x1 0x1"}));
}

TEST_F(GameRunTest, ASwipeWithoutReceiverIsReported) {
    run(options({"--frames", "2"}), "{\"at\":1,\"swipe\":[1,1,1,2]}\n", SimRunner::installStubControllers);
    // The runner is kept after run() returns, which is why its log can still be read here.
    EXPECT_TRUE(runner->world().log().contains("no screen callback receiver", engine::LogLevel::Warning));
}

// Two separate processes share no globals, so equal output means the run depends on its arguments
// and level alone. The search for a board keeps two empty outputs from passing.
TEST(GameRunBinaryTest, TheSameLevelGivesTheSameOutputInTwoRuns) {
    std::string args = "--level " ZARVORO_TEST_DATA "/apps/level-local.json --board --dump-screen --frames 5";
    auto a = runBinary(args);
    auto b = runBinary(args);
    EXPECT_EQ(a.first, 0);
    EXPECT_NE(a.second.find("\"board\""), std::string::npos);
    EXPECT_EQ(a.second, b.second);
}

// Covers a path that does not exist, a file that is not an object, and the option without its
// value.
TEST(GameRunBinaryTest, AMissingOrBadLevelFileEndsWithCodeTwo) {
    EXPECT_EQ(runBinary("--level /nonexistent/level.json").first, 2);
    EXPECT_EQ(runBinary("--level " ZARVORO_TEST_DATA "/apps/level-not-object.json").first, 2);
    EXPECT_EQ(runBinary("--level").first, 2);
}

}  // namespace
}  // namespace zarvoro_sim
