/*
 * Checks the queue between game logic and screen: builder calls append typed records, and a drain
 * hands them over in call order and leaves the queue empty. Records carry a command code plus the
 * very objects passed in. The running total stands one above the number of queued records, so it
 * is 1 when nothing waits. A few builders queue nothing for some or all of the inputs tried here.
 */
#include "zarvoroot/Pralix/Script/GameLogic/UIController.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zarvoroot;
namespace cmd = GameConstants::gamecommand;

namespace {

// Reduces records to their codes so that a whole queue can be compared in one check. A record
// without a code shows up as -1 instead of failing on an empty optional.
std::vector<int> codes(const UIController::OpList& list) {
    std::vector<int> out;
    for (const auto& op : list) out.push_back(op->opType.value_or(-1));
    return out;
}

}  // namespace

TEST(UIController, EveryBuilderQueuesOneRecordOfItsCodeWhateverItsArguments) {
    using Build = std::function<void(UIController&)>;
    // Pairs each builder call with its expected code. The arguments are null or empty on purpose:
    // these builders must still queue a record and must not look inside what they are given. The
    // four collect builders for candy, obstacle, grass and box share one code, so the record's
    // collectType has to tell them apart. A new builder of this kind needs a row here.
    const std::vector<std::pair<Build, int>> table = {
        {[](UIController& u) { u.gameViewInitBoardOp({}, {}, nullptr, {}); }, cmd::GAME_COMMAND_INIT_BOARD},
        {[](UIController& u) { u.gameViewInitCandyOp(nullptr); }, cmd::GAME_COMMAND_INIT_CANDY},
        {[](UIController& u) { u.gameViewSwapCandyOp(nullptr, nullptr); }, cmd::GAME_COMMAND_SWAP_CANDY},
        {[](UIController& u) { u.gameViewSigleCandyBombOp(nullptr); }, cmd::GAME_COMMAND_SIGLE_CANDY_BOMB},
        {[](UIController& u) { u.gameViewCandyDropTraceOp(nullptr, nullptr, nullptr, {}, {}); },
         cmd::GAME_COMMAND_CANDY_DROP},
        {[](UIController& u) { u.gameViewShowSpecialCandyOp(nullptr, {}, {}); },
         cmd::GAME_COMMAND_SHOW_SPECIAL_CANDY},
        {[](UIController& u) { u.gameViewRayCandyBombOp(nullptr, nullptr); },
         cmd::GAME_COMMAND_RAY_CANDY_BOMB},
        {[](UIController& u) { u.gameViewInitBarrierOp(nullptr); }, cmd::GAME_COMMAND_INIT_BARRIER},
        {[](UIController& u) { u.gameViewBarrierBombOp(nullptr); }, cmd::GAME_COMMAND_BARRIER_BOMB},
        {[](UIController& u) { u.gameViewShowMoveTipOp({}, nullptr); }, cmd::GAME_COMMAND_SHOW_MOVE_TIP},
        {[](UIController& u) { u.gameViewShowCandyNormalOp(nullptr); }, cmd::GAME_COMMAND_SHOW_CANDY_NORMAL},
        {[](UIController& u) { u.gameViewShowGameInfoOp({}, {}, {}, nullptr, nullptr, nullptr, {}, {}); },
         cmd::GAME_COMMAND_SHOW_GAME_INFO},
        {[](UIController& u) { u.gameViewUpdateUserTimeOp({}); }, cmd::GAME_COMMAND_UPDATE_USER_TIME},
        {[](UIController& u) { u.gameViewUpdateUserStepOp({}); }, cmd::GAME_COMMAND_UPDATE_USER_STEP},
        {[](UIController& u) { u.gameViewUpdateUserScoreOp({}); }, cmd::GAME_COMMAND_UPDATE_USER_SCORE},
        {[](UIController& u) { u.gameViewUpdateUserCollectInfoOp(nullptr); },
         cmd::GAME_COMMAND_UPDATE_USER_COLLECT_INFO},
        {[](UIController& u) { u.gameViewUpdateUserCollectObstacleInfoOp(nullptr); },
         cmd::GAME_COMMAND_UPDATE_USER_COLLECT_OBSTACLE_INFO},
        {[](UIController& u) { u.gameViewUpdateUserCollectGrassInfoOp({}); },
         cmd::GAME_COMMAND_UPDATE_USER_COLLECT_GRASS_INFO},
        {[](UIController& u) { u.gameViewUpdateUserCollectBoxInfoOp({}); },
         cmd::GAME_COMMAND_UPDATE_USER_COLLECT_BOX_INFO},
        {[](UIController& u) { u.gameViewGameOverOp({}); }, cmd::GAME_COMMAND_GAME_OVER},
        {[](UIController& u) { u.gameViewShowBannerOp({}); }, cmd::GAME_COMMAND_SHOW_BANNER},
        {[](UIController& u) { u.gameViewShowScore(nullptr, {}); }, cmd::GAME_COMMAND_GAME_ADD_SCORE},
        {[](UIController& u) { u.gameViewGameResetOp(); }, cmd::GAME_COMMAND_GAME_RESET},
        {[](UIController& u) { u.gameViewStartRayOp(nullptr, nullptr); }, cmd::GAME_COMMAND_START_RAY},
        {[](UIController& u) { u.gameViewShowNewCandy({}, {}, {}, {}); }, cmd::GAME_COMMAND_SHOW_NEW_CANDY},
        {[](UIController& u) { u.gameViewStartCountDown(); }, cmd::GAME_COMMAND_START_COUNT_DOWN},
        {[](UIController& u) { u.gameViewShowPlayers(nullptr); }, cmd::GAME_COMMAND_SHOW_PLAYERS},
        {[](UIController& u) { u.GameViewChangeProgressBarOp({}, {}, {}); },
         cmd::GAME_COMMAND_CHANGE_PROGRESS_BAR},
        {[](UIController& u) { u.gameViewShowCombo({}, {}, nullptr); }, cmd::GAME_COMMAND_SHOW_COMBO},
        {[](UIController& u) { u.gameViewShowStepReward(nullptr); }, cmd::GAME_COMMAND_SHOW_STEP_REWARD},
        {[](UIController& u) { u.gameViewShowCollectCandy(nullptr, {}); }, cmd::GAME_COMMAND_SHOW_COLLECT},
        {[](UIController& u) { u.gameViewShowCollectObstacle(nullptr, {}); }, cmd::GAME_COMMAND_SHOW_COLLECT},
        {[](UIController& u) { u.gameViewShowCollectGrass(nullptr); }, cmd::GAME_COMMAND_SHOW_COLLECT},
        {[](UIController& u) { u.gameViewShowCollectBox(nullptr); }, cmd::GAME_COMMAND_SHOW_COLLECT},
        {[](UIController& u) { u.gameViewShowCollectFinish({}, {}); }, cmd::GAME_COMMAND_SHOW_COLLECT_FINISH},
        {[](UIController& u) { u.gameViewHideRayShow(nullptr); }, cmd::GAME_COMMAND_HIDE_RAY_SHOW},
        {[](UIController& u) { u.gameViewShowRayToRayBomb(nullptr); },
         cmd::GAME_COMMAND_SHOW_RAY_TO_RAY_BOMB},
        {[](UIController& u) { u.gameViewShowGrass(nullptr, {}); }, cmd::GAME_COMMAND_SHOW_GRASS},
        {[](UIController& u) { u.gameViewShowBoxes(nullptr); }, cmd::GAME_COMMAND_SHOW_BOX},
        {[](UIController& u) { u.gameViewShowBoxAni(nullptr, {}); }, cmd::GAME_COMMAND_SHOW_BOX_ANI},
    };
    for (size_t i = 0; i < table.size(); ++i) {
        // A new controller per row keeps the expected size at exactly 1, whatever earlier rows
        // queued.
        UIController ui;
        table[i].first(ui);
        // This has to stop the test on failure, because the next check reads element 0.
        ASSERT_EQ(ui.opInfos().size(), 1u) << "builder " << i;
        EXPECT_EQ(ui.opInfos()[0]->opType, table[i].second) << "builder " << i;
        // The total starts at 1, so one queued record makes it 2.
        EXPECT_EQ(ui.opTotal(), 2);
    }
}

TEST(UIController, DropOutletAndTurntableBuildersMayQueueNothing) {
    UIController ui;
    // This builder queues nothing even with two real positions, unlike the trace variant in the
    // table above.
    ui.gameViewCandyDropOp(makePos(0, 1), makePos(3, 1), 2, 1);
    // For outlets and turntables, a null list and an empty list are treated alike: no record is
    // made and the total stays at 1.
    ui.gameViewInitOutPutListOp(nullptr);
    ui.gameViewInitOutPutListOp(std::make_shared<PosList>());
    ui.gameViewShowTurntable(nullptr);
    ui.gameViewShowTurntable(std::make_shared<BeanTurntableList>());
    EXPECT_TRUE(ui.opInfos().empty());
    EXPECT_EQ(ui.opTotal(), 1);

    // One entry in the list is enough for a record, and the two records keep the order of the
    // calls.
    ui.gameViewInitOutPutListOp(std::make_shared<PosList>(PosList{makePos(1, 3)}));
    ui.gameViewShowTurntable(std::make_shared<BeanTurntableList>(
        BeanTurntableList{std::make_shared<BeanTurntableInfo>(makePos(2, 2), 1)}));
    EXPECT_EQ(codes(ui.opInfos()),
              (std::vector<int>{cmd::GAME_COMMAND_SHOW_OUT_PUT_LIST, cmd::GAME_COMMAND_SHOW_TURNTABLE}));
}

TEST(UIController, RecordsHoldTheArgumentsThemselvesInTheBuildersOrder) {
    UIController ui;
    auto grid = std::make_shared<BeanGrid<BeanSubBoard>>();
    auto a = makePos(1, 2), b = makePos(1, 3);
    ui.gameViewInitBoardOp(9, 8, grid, 2);
    ui.gameViewSwapCandyOp(a, b);
    ui.gameViewShowCollectGrass(a);
    ui.gameViewShowCollectObstacle(b, 3);
    ui.gameViewStartRayOp(a, nullptr);
    // The pointers taken with as<> below own nothing, so ops has to stay in scope while they are
    // read.
    auto ops = ui.getOpInfos();
    ASSERT_EQ(ops.size(), 5u);
    auto* board = ops[0]->as<GameViewInitBoardOp>();
    EXPECT_EQ(board->row, 9);
    EXPECT_EQ(board->column, 8);
    // This compares pointers: the record shares the caller's grid and does not hold a copy, so a
    // later change to the grid would be visible through the record.
    EXPECT_EQ(board->boardInfos, grid);
    EXPECT_EQ(board->vstype, 2);
    EXPECT_EQ(ops[1]->as<GameViewSwapCandyOp>()->pos1, a);
    EXPECT_EQ(ops[1]->as<GameViewSwapCandyOp>()->pos2, b);
    auto* grass = ops[2]->as<GameViewShowCollectInfoOp>();
    // The grass builder takes only a position and fills in collectType 3 and type 1 itself. The
    // obstacle builder sets collectType 2 and passes on the caller's type, here 3.
    EXPECT_EQ(grass->collectType, 3);
    EXPECT_EQ(grass->type, 1);
    EXPECT_EQ(grass->pos, a);
    EXPECT_EQ(ops[3]->as<GameViewShowCollectInfoOp>()->collectType, 2);
    EXPECT_EQ(ops[3]->as<GameViewShowCollectInfoOp>()->type, 3);
    // The null second argument does not keep the start position from being stored.
    EXPECT_EQ(ops[4]->as<GameViewStartRayOp>()->startPos, a);
}

TEST(UIController, ADrainTakesEverythingAndTheQueueStartsAgain) {
    UIController ui;
    ui.gameViewGameResetOp();
    ui.gameViewShowBannerOp(6);
    // Two records plus the starting value of 1.
    EXPECT_EQ(ui.opTotal(), 3);
    auto first = ui.getOpInfos();
    EXPECT_TRUE(ui.opInfos().empty());
    EXPECT_EQ(ui.opTotal(), 1);
    // Queued after the drain, this record must not appear in the list already taken, which still
    // holds just the reset and the banner.
    ui.gameViewUpdateUserStepOp(4);
    EXPECT_EQ(codes(first), (std::vector<int>{cmd::GAME_COMMAND_GAME_RESET, cmd::GAME_COMMAND_SHOW_BANNER}));
    EXPECT_EQ(codes(ui.getOpInfos()), (std::vector<int>{cmd::GAME_COMMAND_UPDATE_USER_STEP}));
    // The previous line drained the queue again, so a further drain returns an empty list and does
    // not repeat old records.
    EXPECT_TRUE(ui.getOpInfos().empty());
}
