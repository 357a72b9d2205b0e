#include <gtest/gtest.h>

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
        monsters.monster(id)->spine->spine->finishCurrent();
        monsters.update(0);
    }
    MonsterInterface monsters;
    UnitTestManager runner{*screen, monsters};
};

TEST_F(DebugHarnessTest, ACaseCallsItsOperationWithItsParametersUpToTheFirstGap) {
    std::vector<std::vector<CaseParam>> seen;
    runner.registerModule("Fake", {{"op", [&](const std::vector<CaseParam>& a) { seen.push_back(a); }}});
    runner.startCase({"Fake", "op", {int64_t{1}, std::string("x"), std::monostate{}, true}});
    runner.startCase({"Fake", "op", {}});
    runner.startCase({"Fake", "missing", {int64_t{1}}});
    runner.startCase({"Nowhere", "op", {}});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<CaseParam>{int64_t{1}, std::string("x")}));
    EXPECT_TRUE(seen[1].empty());
}

TEST_F(DebugHarnessTest, CasesOfOperationsTheFacadesLackDoNothing) {
    for (const TestCase& c : {CandyCase::showCandy(), CandyCase::startAni(3), CandyCase::endCandyAni(),
                              CandyCase::jumpAniByName(), CandyCase::showRay(), CandyCase::testCandyRay(),
                              CandyCase::testBarrierInit(), CandyCase::testShowBarrBomb(),
                              MonsterCase::startAni(1), MonsterCase::startAni(4)}) {
        runner.startCase(c);
        EXPECT_TRUE(frames(2).empty()) << c.funcName;
    }
    EXPECT_EQ(monsters.monster(1), nullptr);
}

TEST_F(DebugHarnessTest, ACaseListRunsOneCasePerIntervalAndThenRemovesItsTimer) {
    runner.testCandySpine();
    ASSERT_NE(main.timer(UnitTestManager::kTimerId), nullptr);
    EXPECT_TRUE(screen->banners().banners().empty());
    main.OnTimeCallback();
    EXPECT_EQ(screen->banners().banners(), std::vector<int64_t>{1});
    main.OnTimeCallback();
    EXPECT_NE(main.timer(UnitTestManager::kTimerId), nullptr);
    main.OnTimeCallback();
    EXPECT_EQ(main.timer(UnitTestManager::kTimerId), nullptr);
}

TEST_F(DebugHarnessTest, AListStartedWhileAnotherRunsStartsNothing) {
    runner.testCandySpine();
    runner.testMonsterSpine();
    monsters.showMonster();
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
        monsters.initialize();
        monsters.startAttack(1, 2, row.heavy);
        EXPECT_EQ(playing(1), row.strike);
        EXPECT_EQ(playing(2), "c3");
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
    monsters.startAttack(1, 3);
    monsters.startAttack(0, 2);
    EXPECT_EQ(playing(1), "");
    EXPECT_EQ(playing(2), "");
}

TEST_F(DebugHarnessTest, TheScreenNeverUpdatesTheCharacters) {
    monsters.showMonster();
    monsters.startMonsterAniByName(1, "c4", false, 0);
    monsters.monster(1)->spine->spine->finishCurrent();
    frames(3);
    EXPECT_EQ(playing(1), "c4");
}

}  // namespace
}  // namespace zarvoroot::testing
