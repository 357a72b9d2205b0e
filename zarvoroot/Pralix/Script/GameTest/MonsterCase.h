#pragma once
// The harness's cases on the characters' facade.
#include "zarvoroot/Pralix/Script/GameTest/TestCase.h"

namespace zarvoroot::MonsterCase {

inline constexpr const char* kMonster = "GameRender.UI.Monster.MonsterInterface";

TestCase showMonster();
// n from 1 to 6: "c" followed by n, looping from 2 on, without delay.
TestCase startAni(int n);
TestCase startAttack();
TestCase startHeavyAttack();

}  // namespace zarvoroot::MonsterCase
