/*
 * Builds the records that describe screen actions and checks three things about them: their
 * command codes, how they behave when arguments are left out, and whether they share or copy what
 * they are given. One group of tests default-constructs a record of every listed class and
 * compares the codes with the command table. The rest pass in positions, maps and lists, change
 * those from outside, and read the change back through the record. A queued record is therefore a
 * live view of logic state and not a snapshot, so later edits to a shared object show up in it.
 */
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOps.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace zarvoroot;
namespace cmd = zarvoroot::GameConstants::gamecommand;

namespace {

// The name appears in failure messages, since the base pointer alone would not say which class
// failed. The code is read through that same base pointer.
struct Named {
    const char* name;
    GameViewOpPtr op;
};

// A hand-kept list with each class default-constructed. A new class with a new code in the command
// table must be added here, or the size comparison at the end of the first test fails. A new class
// that reuses an existing code would go unnoticed until it is listed.
std::vector<Named> everyRecordClass() {
    return {
        {"GameViewBarrierBombOp", std::make_shared<GameViewBarrierBombOp>()},
        {"GameViewCandyBombSigleOp", std::make_shared<GameViewCandyBombSigleOp>()},
        {"GameViewCandyDropOp", std::make_shared<GameViewCandyDropOp>()},
        {"GameViewCandyDropTraceOp", std::make_shared<GameViewCandyDropTraceOp>()},
        {"GameViewCandyRayBombOp", std::make_shared<GameViewCandyRayBombOp>()},
        {"GameViewChangeProgressBarOp", std::make_shared<GameViewChangeProgressBarOp>()},
        {"GameViewGameInfoOp", std::make_shared<GameViewGameInfoOp>()},
        {"GameViewGameOverOp", std::make_shared<GameViewGameOverOp>()},
        {"GameViewGameResetOp", std::make_shared<GameViewGameResetOp>()},
        {"GameViewHideRayShowOp", std::make_shared<GameViewHideRayShowOp>()},
        {"GameViewInitBarrierOp", std::make_shared<GameViewInitBarrierOp>()},
        {"GameViewInitBoardOp", std::make_shared<GameViewInitBoardOp>()},
        {"GameViewInitCandyOp", std::make_shared<GameViewInitCandyOp>()},
        {"GameViewShowAddScore", std::make_shared<GameViewShowAddScore>()},
        {"GameViewShowBannerOp", std::make_shared<GameViewShowBannerOp>()},
        {"GameViewShowBox", std::make_shared<GameViewShowBox>()},
        {"GameViewShowBoxAni", std::make_shared<GameViewShowBoxAni>()},
        {"GameViewShowCandyNormalOp", std::make_shared<GameViewShowCandyNormalOp>()},
        {"GameViewShowCollectFinishOp", std::make_shared<GameViewShowCollectFinishOp>()},
        {"GameViewShowCollectInfoOp", std::make_shared<GameViewShowCollectInfoOp>()},
        {"GameViewShowComboOp", std::make_shared<GameViewShowComboOp>()},
        {"GameViewShowGrass", std::make_shared<GameViewShowGrass>()},
        {"GameViewShowMoveTipOp", std::make_shared<GameViewShowMoveTipOp>()},
        {"GameViewShowNewCandyOp", std::make_shared<GameViewShowNewCandyOp>()},
        {"GameViewShowOutPutList", std::make_shared<GameViewShowOutPutList>()},
        {"GameViewShowPlayersOp", std::make_shared<GameViewShowPlayersOp>()},
        {"GameViewShowRayToRayBombOp", std::make_shared<GameViewShowRayToRayBombOp>()},
        {"GameViewShowTurntableOp", std::make_shared<GameViewShowTurntableOp>()},
        {"GameViewSpecialCandyShowOp", std::make_shared<GameViewSpecialCandyShowOp>()},
        {"GameViewStartCountDownOp", std::make_shared<GameViewStartCountDownOp>()},
        {"GameViewStartRayOp", std::make_shared<GameViewStartRayOp>()},
        {"GameViewStepRewardOp", std::make_shared<GameViewStepRewardOp>()},
        {"GameViewSwapCandyOp", std::make_shared<GameViewSwapCandyOp>()},
        {"GameViewUpdateUserCollectBoxInfoOp", std::make_shared<GameViewUpdateUserCollectBoxInfoOp>()},
        {"GameViewUpdateUserCollectGrassInfoOp", std::make_shared<GameViewUpdateUserCollectGrassInfoOp>()},
        {"GameViewUpdateUserCollectInfoOp", std::make_shared<GameViewUpdateUserCollectInfoOp>()},
        {"GameViewUpdateUserCollectObstacleInfoOp",
         std::make_shared<GameViewUpdateUserCollectObstacleInfoOp>()},
        {"GameViewUpdateUserScoreOp", std::make_shared<GameViewUpdateUserScoreOp>()},
        {"GameViewUpdateUserStepOp", std::make_shared<GameViewUpdateUserStepOp>()},
        {"GameViewUpdateUserTimeOp", std::make_shared<GameViewUpdateUserTimeOp>()},
    };
}

}  // namespace

// Forty classes give thirty-nine codes because the plain drop and the traced drop share one. The
// test proves that this is the single shared code and that classes and command table cover each
// other completely.
TEST(GameViewOp, FortyClassesThirtyNineCodes) {
    std::vector<Named> records = everyRecordClass();
    ASSERT_EQ(records.size(), 40u);
    std::map<int, std::vector<std::string>> byCode;
    for (const Named& r : records) {
        // An assertion that stops the test, because the next line dereferences the optional code.
        ASSERT_TRUE(r.op->opType.has_value()) << r.name;
        byCode[*r.op->opType].push_back(r.name);
    }
    EXPECT_EQ(byCode.size(), 39u);
    // Names were collected in list order, so the drop pair has to appear as plain first and traced
    // second. Swapping those two entries in the list above would break the comparison.
    for (const auto& [code, classes] : byCode) {
        if (code == cmd::GAME_COMMAND_CANDY_DROP) {
            EXPECT_EQ(classes, (std::vector<std::string>{"GameViewCandyDropOp", "GameViewCandyDropTraceOp"}));
        } else {
            EXPECT_EQ(classes.size(), 1u) << "code " << code << " is shared by " << classes[0];
        }
    }
    // The set removes duplicates from the table. Each record code must be a member of it and both
    // sizes must agree, which together mean that the two sets are equal: no record has an unknown
    // code and no table code lacks a record.
    std::set<int> table(cmd::all.begin(), cmd::all.end());
    for (const auto& [code, classes] : byCode) EXPECT_TRUE(table.count(code)) << classes[0];
    EXPECT_EQ(table.size(), byCode.size());
}

TEST(GameViewOp, CodesOfSomeRecords) {
    // Ties individual classes to particular constants. The counting test would still pass if two
    // classes had exchanged their codes; this one would not for the classes named here.
    const std::pair<GameViewOpPtr, int> cases[] = {
        {std::make_shared<GameViewSwapCandyOp>(), cmd::GAME_COMMAND_SWAP_CANDY},
        {std::make_shared<GameViewCandyBombSigleOp>(), cmd::GAME_COMMAND_SIGLE_CANDY_BOMB},
        {std::make_shared<GameViewShowAddScore>(), cmd::GAME_COMMAND_GAME_ADD_SCORE},
        {std::make_shared<GameViewSpecialCandyShowOp>(), cmd::GAME_COMMAND_SHOW_SPECIAL_CANDY},
        {std::make_shared<GameViewStepRewardOp>(), cmd::GAME_COMMAND_SHOW_STEP_REWARD},
        {std::make_shared<GameViewShowCollectInfoOp>(), cmd::GAME_COMMAND_SHOW_COLLECT},
        {std::make_shared<GameViewShowBox>(), cmd::GAME_COMMAND_SHOW_BOX},
        {std::make_shared<GameViewShowOutPutList>(), cmd::GAME_COMMAND_SHOW_OUT_PUT_LIST},
        {std::make_shared<GameViewUpdateUserTimeOp>(), cmd::GAME_COMMAND_UPDATE_USER_TIME},
    };
    // Comparing the optional directly with a number also fails when the code is absent, so no
    // separate presence check is needed.
    for (const auto& [op, code] : cases) EXPECT_EQ(op->opType, code);
}

// A base record made without arguments has no code at all, which differs from having code 0. The
// command walk depends on that difference: an absent code ends it, while an unknown code is merely
// skipped.
TEST(GameViewOp, RecordWithoutCode) {
    GameViewOp op;
    EXPECT_FALSE(op.opType.has_value());
}

// Since both drop classes carry the same code, a reader has to ask for the traced type to learn
// whether there are legs. A plain drop answers null to that question, while a traced drop can be
// read as either type.
TEST(GameViewOp, PlainDropReadsAsADropWithoutLegs) {
    GameViewOpPtr plain = std::make_shared<GameViewCandyDropOp>(makePos(0, 1), makePos(3, 1), 2, 1);
    ASSERT_NE(plain->as<GameViewCandyDropOp>(), nullptr);
    EXPECT_EQ(plain->as<GameViewCandyDropTraceOp>(), nullptr);
    EXPECT_EQ(plain->as<GameViewCandyDropOp>()->endPos->row, 3);

    auto legs = std::make_shared<BeanTraceList>();
    GameViewOpPtr traced =
        std::make_shared<GameViewCandyDropTraceOp>(legs, makePos(0, 1), makePos(3, 1), 2, 1);
    ASSERT_NE(traced->as<GameViewCandyDropOp>(), nullptr);
    // Compares addresses, so the record must hold the very list it was given, even though that
    // list is empty.
    EXPECT_EQ(traced->as<GameViewCandyDropTraceOp>()->traceList.get(), legs.get());
    EXPECT_EQ(traced->opType, plain->opType);
}

// Values left out at construction have to stay recognisable as left out, so that a reader can tell
// them from real ones.
TEST(GameViewOp, AbsentArgumentsLeaveFieldsAbsent) {
    GameViewStartCountDownOp start;
    EXPECT_FALSE(start.time);
    EXPECT_FALSE(start.isInit);
    GameViewStartCountDownOp set(120, true);
    EXPECT_EQ(set.time, 120);
    EXPECT_EQ(set.isInit, true);

    auto targets = std::make_shared<BeanCountMap>();
    // One map fills both map arguments because the checks here concern just the two trailing
    // goals, which this call omits.
    GameViewGameInfoOp info(3, 20, 5000, targets, targets, std::make_shared<BeanStarList>());
    EXPECT_FALSE(info.grassObj);
    EXPECT_FALSE(info.boxObj);
    GameViewGameInfoOp withGoals(3, 20, 5000, targets, targets, nullptr, GameViewGrassGoal{10, 2},
                                 GameViewBoxGoal{3, 0});
    // Presence is asserted before the arrow is used on the goal, as reading through an absent one
    // would be undefined.
    ASSERT_TRUE(withGoals.grassObj);
    EXPECT_EQ(withGoals.grassObj->grassNum, 10);
    EXPECT_EQ(withGoals.grassObj->userCollectNum, 2);
    ASSERT_TRUE(withGoals.boxObj);
    EXPECT_EQ(withGoals.boxObj->boxNum, 3);

    // Default-made swaps hold null positions, so code that reads them has to allow for null.
    GameViewSwapCandyOp swap;
    EXPECT_EQ(swap.pos1, nullptr);
    EXPECT_EQ(swap.pos2, nullptr);
}

// Every block here follows one pattern: build an object, hand it to a record, change the object
// afterwards and read the new value through the record. A record that made a deep copy would still
// show the old value and fail.
TEST(GameViewOp, FieldsShareTheObjectsTheyWereGiven) {
    BoardPosPtr a = makePos(3, 4), b = makePos(3, 5);
    GameViewSwapCandyOp swap(a, b);
    // Changed after the swap record was built: row 3 becomes 6, and the record has to report 6.
    a->row = 6;
    EXPECT_EQ(swap.pos1.get(), a.get());
    EXPECT_EQ(swap.pos1->row, 6);
    EXPECT_EQ(swap.pos2.get(), b.get());

    auto bomb = std::make_shared<BeanBombInfo>(makePos(2, 2), GameConstants::BombType::PKG, 1);
    auto bombs = std::make_shared<BombList>(BombList{{"2x2", bomb}});
    GameViewCandyBombSigleOp wave(bombs);
    // Added once the record exists. The size seen through it goes from 1 to 2 because it holds the
    // map itself.
    bombs->emplace("2x3", std::make_shared<BeanBombInfo>(makePos(2, 3), GameConstants::BombType::NORMAL, 1));
    EXPECT_EQ(wave.posList->size(), 2u);
    EXPECT_EQ(wave.posList->at("2x2").get(), bomb.get());

    // A pending bomb moved with its candy after queuing is seen moved by the queued record.
    BeanCandyInfo candy(2, GameConstants::SpecCandyType::PACKING, 2, 2);
    // This link is how a move of the candy reaches the bomb. Without it setPos would change the
    // candy's position and leave the bomb at row 2.
    candy.bombInfo = bomb;
    GameViewCandyRayBombOp ray(bomb, std::make_shared<PosList>(PosList{bomb->pos}));
    // The move has to write into the bomb's existing position object. The ray's position list
    // holds that same pointer, so replacing the object instead would leave the list entry at row 2
    // while the bomb said 5.
    candy.setPos(5, 2);
    EXPECT_EQ(ray.startBombInfo->pos->row, 5);
    EXPECT_EQ((*ray.posList)[0]->row, 5);
    // The map key is plain text fixed at insertion and does not follow the move: the entry is
    // still found under 2x2 although its bomb now stands at row 5. Read the position from the
    // bomb, not from the key.
    EXPECT_EQ(wave.posList->at("2x2")->pos->row, 5);

    BeanWinCondition win;
    // The getter gives out the live collection map, so a candy counted after the record was made
    // is visible in it.
    GameViewUpdateUserCollectInfoOp collected(win.getUserCollectInfo());
    win.addUserCollectInfo(7, 1);
    EXPECT_EQ(collected.collectInfo->at(7), 1);

    auto cell = std::make_shared<BeanSubBoard>(GameConstants::gridtype::SOLID_LIGHT, 1, 1);
    auto grid = std::make_shared<BeanGrid<BeanSubBoard>>();
    (*grid)[1][1] = cell;
    GameViewInitBoardOp board(9, 9, grid, GameConstants::vstype::GAME_VS_LOCAL);
    // The change passes through two levels of sharing, from record to grid and from grid to cell.
    // Copying at either level would keep SOLID_LIGHT in the record.
    cell->setType(GameConstants::gridtype::SOLID_NONE);
    EXPECT_EQ(board.boardInfos->at(1).at(1)->type, GameConstants::gridtype::SOLID_NONE);

    BeanGridBarrierInfo stack(4, 4);
    stack.addBarrier(GameConstants::BarrierType::ICE_2);
    auto layers = std::make_shared<BeanBarrierList>(BeanBarrierList{stack.getBombBarr()});
    GameViewBarrierBombOp breakIce(layers);
    // Relies on getBombBarr returning the same layer object on both calls. The type written here
    // through the second call is then the one the record sees, ICE_1 instead of ICE_2.
    stack.getBombBarr()->type = GameConstants::BarrierType::ICE_1;
    EXPECT_EQ((*breakIce.barrInfoList)[0]->type, GameConstants::BarrierType::ICE_1);

    auto fall = std::make_shared<BeanCandyMoveInfo>(makePos(0, 2), makePos(3, 2), 1, 1);
    // The move's own leg list and positions are passed on, so the drop record and the move
    // information refer to the same objects.
    GameViewCandyDropTraceOp drop(fall->traceList, fall->startPos, fall->targetPos, 1, 1);
    EXPECT_EQ(drop.traceList.get(), fall->traceList.get());
    EXPECT_EQ(drop.endPos.get(), fall->targetPos.get());

    auto players = std::make_shared<BeanUserInfoList>(BeanUserInfoList{std::make_shared<BeanUserInfo>()});
    GameViewShowPlayersOp show(players);
    (*players)[0]->uid = "10001";
    EXPECT_EQ((*show.playerList)[0]->uid, "10001");

    auto boxes = std::make_shared<BeanBoxList>(BeanBoxList{std::make_shared<BeanBox>(makePos(1, 1), 2, 2)});
    GameViewShowBox showBoxes(boxes);
    EXPECT_EQ(showBoxes.boxList.get(), boxes.get());
    auto turntables = std::make_shared<BeanTurntableList>();
    GameViewShowTurntableOp turn(turntables);
    // The list was empty when the record received it, and the entry added now still counts.
    turntables->push_back(
        std::make_shared<BeanTurntableInfo>(makePos(2, 2), GameConstants::turntabletype::CLOCKWISE));
    EXPECT_EQ(turn.list->size(), 1u);
}

TEST(GameViewOp, FieldsKeepTheirValues) {
    // Four different numbers make swapped constructor arguments visible: with equal values, row
    // and column or old and new type could trade places unnoticed.
    GameViewShowNewCandyOp recolour(2, 3, 4, 5);
    EXPECT_EQ(recolour.row, 2);
    EXPECT_EQ(recolour.column, 3);
    EXPECT_EQ(recolour.oldType, 4);
    EXPECT_EQ(recolour.newType, 5);
    GameViewSpecialCandyShowOp birth(makePos(1, 1), 3, GameConstants::SpecCandyType::RAY);
    EXPECT_EQ(birth.candyType, 3);
    EXPECT_EQ(birth.specialType, GameConstants::SpecCandyType::RAY);
    GameViewChangeProgressBarOp bar(GameConstants::Side::Right, 40, 800);
    EXPECT_EQ(bar.side, GameConstants::Side::Right);
    EXPECT_EQ(bar.progress, 40);
    EXPECT_EQ(bar.score, 800);
    auto data = std::make_shared<GameViewComboData>();
    // Two entries go in as pairs of a number and a special candy type, and the combo record is
    // read back through its shared data pointer.
    data->typeList = {{3, GameConstants::SpecCandyType::PACKING}, {2, GameConstants::SpecCandyType::RAY}};
    GameViewShowComboOp combo(GameConstants::ComboType::Powerup, GameConstants::Side::Left, data);
    EXPECT_EQ(combo.data->typeList.size(), 2u);
    GameViewGameOverOp over(false);
    EXPECT_EQ(over.iswin, false);
    GameViewShowCollectInfoOp flight(4, 1, makePos(2, 3));
    EXPECT_EQ(flight.collectType, 4);
    GameViewShowBoxAni open(makePos(2, 3), GameConstants::BoxAniType::Scale);
    EXPECT_EQ(open.aniType, GameConstants::BoxAniType::Scale);
}
