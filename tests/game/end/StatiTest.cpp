/*
 * Compares the whole JSON snapshot of the match counters, so an absent key and a key at zero count
 * as different results.
 */
#include "zarvoroot/Pralix/Script/GameLogic/Stati.h"

#include <gtest/gtest.h>

namespace zarvoroot {
namespace {

TEST(Stati, CountersAreEmptyUntilTheFirstResetAndZeroAfter) {
    Stati stati;
    EXPECT_EQ(stati.getStatiData(), json::object());
    stati.incrDropTime();
    EXPECT_EQ(stati.getStatiData(), (Json{{"fall", 1}}));
    stati.reset();
    EXPECT_EQ(stati.getStatiData(),
              (Json{{"fall", 0}, {"steps", 0}, {"special1", 0}, {"special2", 0}, {"special3", 0}}));
}

TEST(Stati, CountsByTheGivenNumberOrOne) {
    Stati stati;
    stati.reset();
    stati.incrDropTime();
    stati.incrDropTime();
    // Two given plus one by default make the 3 expected under special1.
    stati.incrBombStripeTime(2);
    stati.incrBombStripeTime();
    stati.incrBombPkgTime();
    stati.incrBombRayTime(2);
    stati.setRemainStep(4);
    // An absent step count leaves the 4 set just before in place.
    stati.setRemainStep(std::nullopt);
    EXPECT_EQ(stati.getStatiData(),
              (Json{{"fall", 2}, {"steps", 4}, {"special1", 3}, {"special2", 1}, {"special3", 2}}));
}

}  // namespace
}  // namespace zarvoroot
