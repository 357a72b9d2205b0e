/*
 * Starts named cases through the runner and checks what they do to the game screen's facades and
 * to the two characters. A case is a module name, an operation name and a parameter list;
 * startCase carries it out at once, while a case list runs one case per callback of main's timer.
 * The screen and the characters are stepped apart: frames moves the screen only, and finish ends a
 * character's animation and updates the MonsterInterface. showMonster must come first in a test
 * that expects characters, as monster gives null until then.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/screen/ScreenFixture.h"
#include "platform/engine/scene/BoneAnimation.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Monster/MonsterInterface.h"
#include "zarvoroot/Pralix/Script/GameTest/CandyCase.h"
#include "zarvoroot/Pralix/Script/GameTest/MonsterCase.h"
#include "zarvoroot/Pralix/Script/GameTest/UnitTestManager.h"

namespace zarvoroot::testing {
namespace {

// The harness over the game screen: the case runner with the screen's facades and the characters.
class DebugHarnessTest : public ScreenTest {
  protected:
    // The animation the character's widget plays, or empty.
    std::string playing(int64_t id) const {
        Monster* m = monsters.monster(id);
        return m ? m->spine->spine->playing() : "<none>";
    }
    // Runs the characters' animations to their ends, one update at a time.
    void finish(int64_t id) {
        // finishCurrent alone changes no animation name; the update after it acts on the end and
        // starts whatever follows. The step of 0 adds no time for the other character. The
        // character must exist, as the pointer is not checked.
        monsters.monster(id)->spine->spine->finishCurrent();
        monsters.update(0);
    }
    // The runner is built from the characters, so they must be declared before it: members are
    // constructed in the order of their declaration.
    MonsterInterface monsters;
    UnitTestManager runner{*screen, monsters};
};

TEST_F(DebugHarnessTest, ACaseCallsItsOperationWithItsParametersUpToTheFirstGap) {
    std::vector<std::vector<CaseParam>> seen;
    runner.registerModule("Fake", {{"op", [&](const std::vector<CaseParam>& a) { seen.push_back(a); }}});
    // The monostate is the gap. Parameters before it are passed on and the rest are dropped, so
    // this list of four arrives as 1 and "x", without the true.
    runner.startCase({"Fake", "op", {int64_t{1}, std::string("x"), std::monostate{}, true}});
    runner.startCase({"Fake", "op", {}});
    // An unknown operation and an unknown module are both ignored, which is why only two calls
    // have been recorded.
    runner.startCase({"Fake", "missing", {int64_t{1}}});
    runner.startCase({"Nowhere", "op", {}});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<CaseParam>{int64_t{1}, std::string("x")}));
    EXPECT_TRUE(seen[1].empty());
}

TEST_F(DebugHarnessTest, CasesOfOperationsTheFacadesLackDoNothing) {
    for (const TestCase& c : {CandyCase::showCandy(), CandyCase::jumpAniByName(),
                              CandyCase::testBarrierInit(), CandyCase::testShowBarrBomb()}) {
        runner.startCase(c);
        // Two frames are stepped, so that an effect which begins only on an update would show up
        // as well.
        EXPECT_TRUE(frames(2).empty()) << c.funcName;
        EXPECT_EQ(screen->candies().getCandy(1, 1)->stage, candystage::CANDY_IDLE) << c.funcName;
    }
}

TEST_F(DebugHarnessTest, ACaseFindsAnyOperationOfTheFacadesTheCasesLoad) {
    namespace sp = GameConstants::SpecCandyType;
    // Operations that none of the built-in cases names.
    auto stack = std::make_shared<BeanBarrierList>();
    // The cell needs a barrier to begin with; otherwise the empty stack after delGridBarr would
    // prove nothing.
    stack->push_back(std::make_shared<BeanBarrierInfo>(3, 3, GameConstants::BarrierType::ICE_1));
    auto barriers = std::make_shared<BeanGrid<BeanGridBarrierInfo>>();
    (*barriers)[3][3] = std::make_shared<BeanGridBarrierInfo>(3, 3, stack);
    screen->initBarrier(barriers);
    runner.startCase(
        {CandyCase::kCandy, "showSpecCandy", {makePos(2, 2), int64_t{3}, int64_t{sp::VERTICAL_STRIPE}}});
    // The cell, the candy type 3 and the vertical stripe reach the operation in list order, and
    // the animation name shows the last two.
    EXPECT_EQ(screen->candies().getCandy(2, 2)->candylayer->spine->playing(), "show_ver_3");
    runner.startCase({CandyCase::kCandy, "showMoveTip", {int64_t{0}, makePos(1, 2)}});
    EXPECT_EQ(screen->candies().getCandy(1, 2)->candylayer->spine->playing(), "tip_nor_2");
    runner.startCase({CandyCase::kRay, "startRay", {makePos(1, 1), makePos(3, 3), makePos(4, 4)}});
    // Three positions give two rays, one fewer than the cells named, just as the candy ray case
    // gets five rays from six cells.
    EXPECT_EQ(screen->rays().getRay()->rayList.size(), 2u);
    runner.startCase({CandyCase::kBarrier, "delGridBarr", {int64_t{3}, int64_t{3}}});
    EXPECT_TRUE(screen->barriers().stackAt(3, 3).empty());
    runner.startCase({CandyCase::kBanner, "showBanner", {int64_t{2}}});
    runner.startCase({CandyCase::kBanner, "delBanner", {int64_t{2}}});
    EXPECT_TRUE(screen->banners().banners().empty());
    monsters.showMonster();
    runner.startCase({MonsterCase::kMonster, "initialize", {}});
    // showMonster alone leaves a character without an animation, so the idle "c3" can only come
    // from the initialize case.
    EXPECT_EQ(playing(2), "c3");
}

TEST_F(DebugHarnessTest, OperationsWhoseParametersNoCaseCarriesRunWithoutThemAndChangeNothing) {
    // These operations get an empty list here. They must neither fail nor leave the screen busy,
    // because a busy screen would hold up whatever waits for it.
    for (const char* op : {"initCandyInfo", "showCandyBomb", "startDropCandyTrace", "startCandyRay",
                           "storeCandyCache", "setCandyNormalByPosList", "turntableAni"}) {
        runner.startCase({CandyCase::kCandy, op, {}});
        EXPECT_TRUE(frames(2).empty()) << op;
        EXPECT_FALSE(screen->busy()) << op;
    }
    for (const char* op : {"initBarrierList", "showBarrierBomb", "handleBarrBombFinish"}) {
        runner.startCase({CandyCase::kBarrier, op, {}});
        EXPECT_FALSE(screen->busy()) << op;
    }
    // None of the calls above may have put a candy into the spare store, which includes
    // storeCandyCache.
    EXPECT_EQ(screen->candies().spareCount(), 0u);
}

TEST_F(DebugHarnessTest, CandyAnimationCasesPlayOnTheFirstCell) {
    CandyPtr first = screen->candies().getCandy(1, 1);
    // The built-in case names no cell, so it falls back to row 1, column 1. Its number picks the
    // animation: 3 plays "a3".
    runner.startCase(CandyCase::startAni(3));
    EXPECT_EQ(first->stage, candystage::CANDY_PLAY_ANI);
    EXPECT_EQ(first->candylayer->spine->playing(), "a3");
    EXPECT_EQ(screen->candies().getCandy(2, 2)->stage, candystage::CANDY_IDLE);
    runner.startCase(CandyCase::endCandyAni());
    EXPECT_EQ(first->stage, candystage::CANDY_IDLE);
    EXPECT_EQ(first->candylayer->spine->playing(), "");
    // A case that names its cell plays there.
    runner.startCase(
        {CandyCase::kCandy, "startCandyAniByName", {std::string("a4"), true, 0.0, int64_t{2}, int64_t{2}}});
    EXPECT_EQ(screen->candies().getCandy(2, 2)->candylayer->spine->playing(), "a4");
}

TEST_F(DebugHarnessTest, TheRayCasesDrawAndEndTheDemonstrationBurst) {
    runner.startCase(CandyCase::showRay());
    EXPECT_EQ(screen->rays().getRay()->rayList.size(), 7u);
    runner.startCase(CandyCase::hideRay());
    EXPECT_TRUE(screen->rays().getRay()->rayList.empty());
}

TEST_F(DebugHarnessTest, TheCandyRayCaseExplodesItsSixCellsAndDrawsFiveRays) {
    runner.startCase(CandyCase::testCandyRay());
    EXPECT_EQ(screen->rays().getRay()->rayList.size(), 5u);
    std::set<std::string> reports;
    // Each line begins with the frame and a space, and cutting after that space keeps only the
    // call. Together with the set, this makes the check independent of the frame and the order in
    // which the six explosions end.
    for (const auto& line : frames(120)) reports.insert(line.substr(line.find(' ') + 1));
    EXPECT_EQ(reports, (std::set<std::string>{"candyBombDidFinish 6x6", "candyBombDidFinish 1x5",
                                              "candyBombDidFinish 1x8", "candyBombDidFinish 2x1",
                                              "candyBombDidFinish 7x1", "candyBombDidFinish 7x7"}));
    // Plain explosions that leave the candies shown.
    EXPECT_TRUE(screen->candies().getCandy(6, 6)->isShown());
    EXPECT_TRUE(screen->candies().getCandy(1, 5)->isShown());
}

TEST_F(DebugHarnessTest, CharacterAnimationCasesWithoutANumberPlayOnCharacterOne) {
    runner.startCase(MonsterCase::startAni(4));  // before the characters exist: nothing
    monsters.showMonster();
    runner.startCase(MonsterCase::startAni(4));
    EXPECT_EQ(playing(1), "c4");
    EXPECT_EQ(playing(2), "");
    // Here the list begins with a character number, so the animation goes to character 2 and not
    // to the default one.
    runner.startCase({MonsterCase::kMonster, "startMonsterAniByName", {int64_t{2}, std::string("c6"), true}});
    EXPECT_EQ(playing(2), "c6");
}

TEST_F(DebugHarnessTest, ACaseListRunsOneCasePerIntervalAndThenRemovesItsTimer) {
    runner.testCandySpine();
    ASSERT_NE(main.timer(UnitTestManager::kTimerId), nullptr);
    // Starting a list only sets the timer; the first case waits for the first callback.
    EXPECT_TRUE(screen->banners().banners().empty());
    main.OnTimeCallback();
    EXPECT_EQ(screen->banners().banners(), std::vector<int64_t>{1});
    main.OnTimeCallback();
    EXPECT_NE(main.timer(UnitTestManager::kTimerId), nullptr);
    // The third callback finds the list used up and removes the timer, which is what allows
    // another list to start.
    main.OnTimeCallback();
    EXPECT_EQ(main.timer(UnitTestManager::kTimerId), nullptr);
}

TEST_F(DebugHarnessTest, AListStartedWhileAnotherRunsStartsNothing) {
    runner.testCandySpine();
    // This start is dropped and not queued, because the first list still holds the timer.
    runner.testMonsterSpine();
    monsters.showMonster();
    // The first list is over after three callbacks. The attack of the second is its third case, so
    // it would have shown by now if that list had been running alongside.
    for (int i = 0; i < 4; ++i) main.OnTimeCallback();
    EXPECT_EQ(playing(1), "");  // the attack of the second list never came
    runner.testMonsterSpine();
    main.OnTimeCallback();  // the swap
    main.OnTimeCallback();
    main.OnTimeCallback();  // the attack
    EXPECT_EQ(playing(1), "c4");
}

TEST_F(DebugHarnessTest, CharactersAreMadeOnceFacingEachOther) {
    monsters.showMonster();
    Monster* first = monsters.monster(1);
    monsters.showMonster();
    // The pointer itself is compared: a second showMonster must keep the character and not build a
    // new one in its place.
    EXPECT_EQ(monsters.monster(1), first);
    EXPECT_EQ(monsters.monster(1)->position, engine::Vec3(-330, 300, 0));
    EXPECT_EQ(monsters.monster(2)->position, engine::Vec3(330, 300, 0));
    EXPECT_EQ(monsters.monster(3), nullptr);
    monsters.initialize();
    EXPECT_EQ(playing(1), "c3");
    EXPECT_EQ(playing(2), "c3");
}

TEST_F(DebugHarnessTest, AnAttackStrikesThenTheTargetReelsAndBothReturnToIdle) {
    struct Row {
        bool heavy;
        const char* strike;
        const char* reel;
    };
    for (Row row : {Row{false, "c4", "c1"}, Row{true, "c5", "c2"}}) {
        // Both characters go back to the idle "c3" before each row, so the heavy attack does not
        // depend on how the light one ended.
        monsters.initialize();
        monsters.startAttack(1, 2, row.heavy);
        EXPECT_EQ(playing(1), row.strike);
        EXPECT_EQ(playing(2), "c3");
        // The end of the strike does two things in one update: the attacker returns to idle and
        // the target starts to reel. Until then the target has kept its idle animation.
        finish(1);
        EXPECT_EQ(playing(1), "c3");
        EXPECT_EQ(playing(2), row.reel);
        finish(2);
        EXPECT_EQ(playing(2), "c3");
    }
}

TEST_F(DebugHarnessTest, AttacksOnMissingCharactersDoNothing) {
    monsters.startAttack(1, 2);
    EXPECT_EQ(monsters.monster(1), nullptr);
    monsters.showMonster();
    // A missing target also stops the attacker from striking, so character 1 must stay without an
    // animation although it exists.
    monsters.startAttack(1, 3);
    monsters.startAttack(0, 2);
    EXPECT_EQ(playing(1), "");
    EXPECT_EQ(playing(2), "");
}

TEST_F(DebugHarnessTest, TheScreenNeverUpdatesTheCharacters) {
    monsters.showMonster();
    monsters.startMonsterAniByName(1, "c4", false, 0);
    monsters.monster(1)->spine->spine->finishCurrent();
    // The animation has been brought to its end, but only an update of the MonsterInterface would
    // act on that. Stepping the screen leaves "c4" in place.
    frames(3);
    EXPECT_EQ(playing(1), "c4");
}

}  // namespace
}  // namespace zarvoroot::testing
