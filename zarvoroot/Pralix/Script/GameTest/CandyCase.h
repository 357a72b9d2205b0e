#pragma once
// The harness's cases on the candy, ray, barrier and banner facades.
#include "zarvoroot/Pralix/Script/GameTest/TestCase.h"

namespace zarvoroot::CandyCase {

inline constexpr const char* kCandy = "GameRender.UI.Candy.CandyInterface";
inline constexpr const char* kRay = "GameRender.UI.Ray.RayInterface";
inline constexpr const char* kBarrier = "GameRender.UI.Barrier.GridBarrierInterface";
inline constexpr const char* kBanner = "GameRender.UI.Banner.BannerInterface";

TestCase showCandy();
// n from 1 to 9: the animation "a" followed by n.
TestCase startAni(int n);
// The swap of the cells (2, 5) and (1, 5).
TestCase startAni10();
TestCase endCandyAni();
TestCase jumpAniByName();
TestCase showRay();
TestCase hideRay();
TestCase testCandyRay();
TestCase testBarrierInit();
TestCase testShowBarrBomb();
TestCase testShowBanner();

}  // namespace zarvoroot::CandyCase
