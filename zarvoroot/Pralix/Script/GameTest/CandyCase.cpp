/*
 * Describes test calls as data: each function returns a facade path, a method name and the
 * arguments, and runs nothing itself.
 */
#include "zarvoroot/Pralix/Script/GameTest/CandyCase.h"

namespace zarvoroot::CandyCase {

TestCase showCandy() {
    return {kCandy, "showCandy", {}};
}
TestCase startAni(int n) {
    // For n = 3 the argument is "a3"; n is not checked here.
    return {kCandy, "startCandyAniByName", {std::string("a") + std::to_string(n)}};
}
TestCase startAni10() {
    return {kCandy, "swapCandy", {makePos(2, 5), makePos(1, 5)}};
}
TestCase endCandyAni() {
    return {kCandy, "endCandyAni", {}};
}
TestCase jumpAniByName() {
    return {kCandy, "jumpAniByName", {std::string("a1")}};
}
TestCase showRay() {
    return {kRay, "show", {}};
}
TestCase hideRay() {
    return {kRay, "hide", {}};
}
TestCase testCandyRay() {
    return {kCandy, "testCandyRay", {}};
}
TestCase testBarrierInit() {
    return {kBarrier, "testInitBarrierList", {}};
}
TestCase testShowBarrBomb() {
    return {kBarrier, "testShowBarrBomb", {}};
}
TestCase testShowBanner() {
    // Typed as int64_t on purpose, since a bare 1 would be passed as an int.
    return {kBanner, "showBanner", {int64_t{1}}};
}

}  // namespace zarvoroot::CandyCase
