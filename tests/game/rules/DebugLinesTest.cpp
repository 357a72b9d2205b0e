/*
 * Runs the rules along paths that write debug lines and checks the log with the debug flag on and
 * then off. The flag is global state, so the fixture resets it around each test, and the engine
 * world it owns holds the log that is read.
 */
#include <gtest/gtest.h>

#include "RulesBoard.h"
#include "platform/engine/World.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicBarr.h"
#include "zarvoroot/common/script/base/baseConstants.h"

using namespace zarvoroot;
using namespace zarvoroot::rulestest;

namespace {

class DebugLines : public ::testing::Test {
  protected:
    void SetUp() override {
        resetBaseConstants();
        baseConstants().is_debug = true;
    }
    // Keeps the flag from leaking into later tests in the same process.
    void TearDown() override { resetBaseConstants(); }
    bool logged(std::string_view text) { return world.log().contains(text); }
    engine::World world;
};

}  // namespace

TEST_F(DebugLines, TheRulesWriteTheirDebugLinesWhileTheFlagIsOn) {
    ::testing::internal::CaptureStdout();
    // The waiting wrapped candy at (2, 1) is needed for the second explosion line, which names
    // that cell.
    RulesBoard b("1h 2 3\n4w!2 5 6");
    b.bomb.getBombListByDrop(nullptr);
    b.bomb.getPart2BombList(b.fire(1, 1));
    b.bomb.addWaitBombList(makePos(1, 2));
    b.bomb.isWaitBombExist(1, 2);
    b.bomb.getPosListByType(std::nullopt);
    b.bomb.addRayBombToList(nullptr, nullptr, std::nullopt);
    LogicBombList::addBeginBombByCandy(nullptr, nullptr);
    b.candy.clearBomb();
    LogicBarr barr;
    barr.init(2, 2);
    barr.addBarrier(1, 1, GameConstants::BarrierType::ICE_1);
    barr.isDropInvalid(1, 1);
    // Nothing may reach standard output; the debug lines belong in the world's log.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "every debug line fits its format";

    EXPECT_TRUE(logged("---[包装糖果爆炸]---添加包装糖果二次爆炸到爆炸数组 row = 2; column = 1"));
    EXPECT_TRUE(logged("--------------"));
    EXPECT_TRUE(logged("存在对象在待爆炸数组中 row = 1; column = 2; key = 1x2"));
    EXPECT_TRUE(logged("getPosListByType arg nil"));
    EXPECT_TRUE(logged("addRayBombToList arg nil"));
    EXPECT_TRUE(logged("参数为空"));
    EXPECT_TRUE(logged("clearBomb row = 1; column = 1"));
    EXPECT_TRUE(logged("isDropInvalid row = 1; column = 1"));
}

TEST_F(DebugLines, NothingIsWrittenWhileTheFlagIsOff) {
    // Setup has just turned the flag on, so it must be turned off before the board is built.
    baseConstants().is_debug = false;
    RulesBoard b("1h 2 3\n4w!2 5 6");
    b.bomb.getBombListByDrop(nullptr);
    b.bomb.getPart2BombList(b.fire(1, 1));
    b.bomb.getPosListByType(std::nullopt);
    // The whole log must be empty, including for the calls with missing arguments.
    EXPECT_TRUE(world.log().lines().empty());
}
