/*
 * Follows queued records from UIController through CommandController to a screen without graphics
 * that logs its calls as JSON. A test queues records, takes them out with getOpInfos, has the
 * controller walk the list and then compares the logged method names and arguments. The cases
 * cover the mapping from code to screen method, what ends or merely skips within a walk, and what
 * happens to records queued while a walk is running. Calls coming back from the screen arrive at a
 * recording receiver.
 */
#include "zarvoroot/Pralix/Script/GameLogic/CommandController.h"

#include <gtest/gtest.h>

#include <functional>

#include "RecordingReceiver.h"
#include "platform/engine/World.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"

using namespace zarvoroot;
using zarvoroot::testing::RecordingReceiver;

namespace {

class CommandControllerTest : public ::testing::Test {
  protected:
    // Leaves out setCallBack, which belongs to registering the receiver and not to any queued
    // record.
    std::vector<std::string> screenCalls() const {
        std::vector<std::string> out;
        for (const auto& c : screen->calls())
            if (c["screen"] != "setCallBack") out.push_back(c["screen"]);
        return out;
    }
    // Clears the log before walking, so screenCalls() afterwards reports this list alone. It needs
    // a live screen, which is why the test without one calls the controller directly.
    void dispatch(UIController::OpList list) {
        screen->clearCalls();
        commands.handleOpeartion(list);
    }

    // Declaration order matters from here on, because members are built top to bottom and
    // destroyed in reverse. The controller registers its receiver with the screen and its timer
    // with main while being constructed, so world, main, screen and receiver must all stand before
    // it.
    engine::World world;
    ZarvoMain main;
    std::shared_ptr<HeadlessScreen> screen = std::make_shared<HeadlessScreen>();
    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
    CommandController commands{receiver};
    UIController ui;
};

}  // namespace

// Nothing is queued: building the fixture's controller is enough for the screen to know the
// receiver and for main to own the timer. With a timespan of 1, a single time callback already
// produces one timerHandle call.
TEST_F(CommandControllerTest, MakingItRegistersTheReceiverAndTheLogicTick) {
    EXPECT_EQ(screen->getCallback(), receiver);
    ASSERT_NE(main.timer("callbackTimer"), nullptr);
    EXPECT_EQ(main.timer("callbackTimer")->timespan, 1);
    main.OnTimeCallback();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"timerHandle 1"}));
}

TEST_F(CommandControllerTest, EveryCodeReachesItsScreenMethod) {
    using Build = std::function<void(UIController&)>;
    // Most rows below pass null or empty arguments, which the controller has to hand on without
    // reading into them. The move tip gets a list with one position, because it makes one screen
    // call per position and an empty list would make none.
    auto pos = makePos(1, 1);
    auto list = std::make_shared<PosList>(PosList{pos});
    const std::vector<std::pair<Build, std::string>> table = {
        {[](UIController& u) { u.gameViewInitBoardOp(9, 9, nullptr, 1); }, "initBoard"},
        {[](UIController& u) { u.gameViewInitCandyOp(nullptr); }, "initCandy"},
        {[](UIController& u) { u.gameViewSwapCandyOp(nullptr, nullptr); }, "swapCandy"},
        {[](UIController& u) { u.gameViewSigleCandyBombOp(nullptr); }, "showCandyBomb"},
        {[](UIController& u) { u.gameViewCandyDropTraceOp(nullptr, nullptr, nullptr, {}, {}); },
         "startDropCandyTrace"},
        {[](UIController& u) { u.gameViewShowSpecialCandyOp(nullptr, {}, {}); }, "showSpecialCandy"},
        {[](UIController& u) { u.gameViewRayCandyBombOp(nullptr, nullptr); }, "startCandyRay"},
        {[](UIController& u) { u.gameViewInitBarrierOp(nullptr); }, "initBarrier"},
        {[](UIController& u) { u.gameViewBarrierBombOp(nullptr); }, "showBarrierBomb"},
        {[list](UIController& u) { u.gameViewShowMoveTipOp(0, list); }, "showMoveTip"},
        {[](UIController& u) { u.gameViewShowCandyNormalOp(nullptr); }, "setCandyNormalByPosList"},
        {[](UIController& u) { u.gameViewShowGameInfoOp({}, {}, {}, nullptr, nullptr, nullptr, {}, {}); },
         "showWinGameInfo"},
        {[](UIController& u) { u.gameViewUpdateUserTimeOp(5); }, "changeTime"},
        {[](UIController& u) { u.gameViewUpdateUserStepOp(5); }, "updateUserStep"},
        {[](UIController& u) { u.gameViewUpdateUserScoreOp(5); }, "updateUserScore"},
        {[](UIController& u) { u.gameViewUpdateUserCollectInfoOp(nullptr); }, "updateUserCollectInfo"},
        {[](UIController& u) { u.gameViewUpdateUserCollectObstacleInfoOp(nullptr); },
         "updateUserCollectObstacleInfo"},
        {[](UIController& u) { u.gameViewUpdateUserCollectGrassInfoOp(1); }, "updateUserCollectGrassInfo"},
        {[](UIController& u) { u.gameViewUpdateUserCollectBoxInfoOp(1); }, "updateUserCollectBoxInfo"},
        {[](UIController& u) { u.gameViewGameOverOp(true); }, "showGameOverInfo"},
        {[](UIController& u) { u.gameViewShowBannerOp({}); }, "showBanner"},
        {[](UIController& u) { u.gameViewShowScore(nullptr, 60); }, "showScore"},
        {[](UIController& u) { u.gameViewGameResetOp(); }, "reset"},
        {[](UIController& u) { u.gameViewStartRayOp(nullptr, nullptr); }, "startRay"},
        {[](UIController& u) { u.gameViewShowNewCandy(1, 1, 2, 3); }, "showNewCandy"},
        {[](UIController& u) { u.gameViewStartCountDown(); }, "startCountDown"},
        {[](UIController& u) { u.gameViewShowPlayers(nullptr); }, "showPlayers"},
        {[](UIController& u) { u.GameViewChangeProgressBarOp(1, 50, 100); }, "changebarProgress"},
        {[list](UIController& u) { u.gameViewInitOutPutListOp(list); }, "showOutPutList"},
        {[](UIController& u) { u.gameViewShowCombo({}, {}, nullptr); }, "showCombo"},
        {[](UIController& u) { u.gameViewShowStepReward(nullptr); }, "showStepReward"},
        {[](UIController& u) { u.gameViewShowCollectCandy(nullptr, 2); }, "showCollectInfo"},
        {[](UIController& u) { u.gameViewShowCollectFinish(1, 2); }, "showCollectFinishAni"},
        {[](UIController& u) { u.gameViewHideRayShow(nullptr); }, "hideRayShow"},
        {[](UIController& u) { u.gameViewShowRayToRayBomb(nullptr); }, "showRayToRayBomb"},
        {[](UIController& u) { u.gameViewShowGrass(nullptr, {}); }, "showGrass"},
        {[pos](UIController& u) {
             u.gameViewShowTurntable(std::make_shared<BeanTurntableList>(
                 BeanTurntableList{std::make_shared<BeanTurntableInfo>(pos, 1)}));
         },
         "showTurntable"},
        {[](UIController& u) { u.gameViewShowBoxes(nullptr); }, "showBoxes"},
        {[](UIController& u) { u.gameViewShowBoxAni(nullptr, {}); }, "showBoxAni"},
    };
    // Ties the number of rows to the command table, so a code added there without a row here fails
    // at once.
    EXPECT_EQ(table.size(), GameConstants::gamecommand::all.size());
    // Each record is walked alone and must cause exactly one screen call. A handler that called
    // twice, not at all, or on the wrong method is thus pinned to its own row.
    for (const auto& [build, name] : table) {
        build(ui);
        dispatch(ui.getOpInfos());
        EXPECT_EQ(screenCalls(), std::vector<std::string>{name});
    }
}

// The queue call takes rows, columns, grid and versus type, while the screen expects the grid
// first. Using 7 rows and 8 columns exposes a mix-up that a square board would hide.
TEST_F(CommandControllerTest, TheBoardReachesTheScreenAsGridRowsColumnsAndVersusType) {
    auto grid = std::make_shared<BeanGrid<BeanSubBoard>>();
    (*grid)[1][1] = std::make_shared<BeanSubBoard>(1, 1, 1);
    ui.gameViewInitBoardOp(7, 8, grid, 2);
    dispatch(ui.getOpInfos());
    const Json& args = screen->calls().back()["args"];
    // Grid rows and columns turn into text keys in the JSON, so cell 1,1 is found under "1" and
    // then "1", not at an array index.
    EXPECT_EQ(args[0]["1"]["1"]["type"], 1);
    EXPECT_EQ(args[1], 7);
    EXPECT_EQ(args[2], 8);
    EXPECT_EQ(args[3], 2);
}

TEST_F(CommandControllerTest, ARecordWithoutCodeEndsTheWalk) {
    ui.gameViewGameResetOp();
    ui.gameViewShowBannerOp(1);
    // This record has no code, so the walk stops here: the reset and the banner before it are
    // shown, and the step update after it is dropped.
    ui.addOpInfo(std::make_shared<GameViewOp>());
    ui.gameViewUpdateUserStepOp(3);
    dispatch(ui.getOpInfos());
    EXPECT_EQ(screenCalls(), (std::vector<std::string>{"reset", "showBanner"}));

    // A missing record counts as one without a code.
    ui.gameViewGameResetOp();
    ui.addOpInfo(nullptr);
    ui.gameViewUpdateUserStepOp(3);
    dispatch(ui.getOpInfos());
    // The step update dropped in the first walk does not return here. It had already left the
    // queue with getOpInfos, so an ended walk loses its remaining records for good.
    EXPECT_EQ(screenCalls(), (std::vector<std::string>{"reset"}));
}

// A code that is present but unknown costs just its own record, and the walk goes on to the step
// update. Compare the absent code in the previous test, which ends everything after it.
TEST_F(CommandControllerTest, ACodeOutsideTheTableIsSkipped) {
    ui.gameViewGameResetOp();
    ui.addOpInfo(std::make_shared<GameViewOp>(999));
    // Zero counts as a code that the table does not hold, not as a missing one.
    ui.addOpInfo(std::make_shared<GameViewOp>(0));
    ui.gameViewUpdateUserStepOp(3);
    dispatch(ui.getOpInfos());
    EXPECT_EQ(screenCalls(), (std::vector<std::string>{"reset", "updateUserStep"}));
}

TEST_F(CommandControllerTest, APlainDropIsATracedDropWithoutLegsThatTheScreenIgnores) {
    ui.addOpInfo(std::make_shared<GameViewCandyDropOp>(makePos(0, 1), makePos(2, 1), 3, 1));
    dispatch(ui.getOpInfos());
    const Json& args = screen->calls().back()["args"];
    EXPECT_EQ(screen->calls().back()["screen"], "startDropCandyTrace");
    // The legs take the first argument slot and are null for a plain drop; start, end and the two
    // numbers follow as they would for a traced one.
    EXPECT_TRUE(args[0].is_null());
    EXPECT_EQ(args[1]["row"], 0);
    EXPECT_EQ(args[3], 3);
    // Two updates give the screen the chance to report a finished drop. With no legs to play it
    // reports nothing, so a plain drop produces no callback to wait for.
    screen->OnUpdate(0);
    screen->OnUpdate(0);
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(CommandControllerTest, MoveTipsAreOneScreenCallPerPosition) {
    // An empty list and a null list both come down to zero screen calls, and neither disturbs the
    // walk.
    ui.gameViewShowMoveTipOp(0, std::make_shared<PosList>());
    ui.gameViewShowMoveTipOp(0, nullptr);
    dispatch(ui.getOpInfos());
    EXPECT_TRUE(screenCalls().empty());

    ui.gameViewShowMoveTipOp(1, std::make_shared<PosList>(PosList{makePos(2, 2), makePos(2, 3)}));
    dispatch(ui.getOpInfos());
    ASSERT_EQ(screenCalls(), (std::vector<std::string>{"showMoveTip", "showMoveTip"}));
    // The first number passed when queuing is repeated in each call, followed by a single
    // position, so two positions give two calls in list order.
    EXPECT_EQ(screen->calls()[0]["args"], Json::parse(R"([1,{"row":2,"column":2}])"));
    EXPECT_EQ(screen->calls()[1]["args"], Json::parse(R"([1,{"row":2,"column":3}])"));
}

TEST_F(CommandControllerTest, RecordsQueuedByACallbackDuringTheWalkWaitForTheNextDrain) {
    // A bomb on a cell without candy is answered during the call; the answer queues a banner.
    receiver->onCall = [this](const std::string&) { ui.gameViewShowBannerOp(3); };
    auto bombs = std::make_shared<BombList>();
    (*bombs)["4x4"] = std::make_shared<BeanBombInfo>(makePos(4, 4), GameConstants::BombType::NORMAL);
    ui.gameViewSigleCandyBombOp(bombs);
    ui.gameViewUpdateUserStepOp(3);
    // The list was taken out of the queue before the walk starts, so the banner that the callback
    // adds lands in the queue and not in the list being walked. The step update still runs
    // directly after the bomb.
    dispatch(ui.getOpInfos());
    EXPECT_EQ(screenCalls(), (std::vector<std::string>{"showCandyBomb", "updateUserStep"}));
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"candyBombDidFinish 4x4"}));
    auto next = ui.getOpInfos();
    // One entry means that the two records already walked did not come back and that just the
    // banner was waiting.
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]->opType, GameConstants::gamecommand::GAME_COMMAND_SHOW_BANNER);
}

TEST_F(CommandControllerTest, WithoutAScreenNothingHappens) {
    // Dropping the fixture's pointer destroys the screen, and the global interface pointer becomes
    // null with it. The controller has to notice this for each call it would make.
    screen.reset();
    EXPECT_EQ(g_game_interface, nullptr);
    ui.gameViewGameResetOp();
    ui.gameViewShowMoveTipOp(0, std::make_shared<PosList>(PosList{makePos(1, 1)}));
    // Called directly because dispatch() would first go through the screen pointer, which is null
    // by now.
    commands.handleOpeartion(ui.getOpInfos());
    // Construction normally registers the receiver with the screen, so it must also cope with
    // there being none.
    CommandController another(receiver);
    another.handleOpeartion({});
}
