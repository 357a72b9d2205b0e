/*
 * Builds fixed test cases, each pairing the module path in kMonster with an operation name and the
 * parameters that operation reads by position.
 */
#include "zarvoroot/Pralix/Script/GameTest/MonsterCase.h"

namespace zarvoroot::MonsterCase {

TestCase showMonster() {
    return {kMonster, "showMonster", {}};
}
TestCase startAni(int n) {
    // n = 1 gives {"c1", false, 0} and n = 3 gives {"c3", true, 0}.
    return {kMonster, "startMonsterAniByName", {std::string("c") + std::to_string(n), n > 1, int64_t{0}}};
}
TestCase startAttack() {
    return {kMonster, "startAttack", {int64_t{1}, int64_t{2}}};
}
TestCase startHeavyAttack() {
    // The third parameter is the flag startAttack() leaves out, which the operation then reads as
    // false.
    return {kMonster, "startAttack", {int64_t{1}, int64_t{2}, true}};
}

}  // namespace zarvoroot::MonsterCase
