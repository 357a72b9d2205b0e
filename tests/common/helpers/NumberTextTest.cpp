/*
 * Checks that sameNumberText(a, b) answers just as comparing numberText(a) with numberText(b)
 * would. One test lists pairs with known answers, the other generates neighbours close to rounding
 * edges and takes the expected answer from the texts themselves. The known answers follow from
 * texts rounded to 14 significant digits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "zarvoroot/common/script/utility.h"

using namespace zarvoroot;

namespace {

// Walks |n| representable doubles up for a positive n and down for a negative one; zero returns v
// unchanged. One step above 1 is about 1.0000000000000002.
double ulpsAway(double v, int n) {
    const double toward =
        n > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    for (int i = 0; i < std::abs(n); ++i) v = std::nextafter(v, toward);
    return v;
}

struct Pair {
    double a;
    double b;
    bool same;
};

TEST(NumberText, SameTextAgreesWithTheWrittenForms) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // At 14 digits 0.414000000000004 rounds to 0.41400000000000 and so reads like 0.414, while
    // 0.414000000000006 rounds to 0.41400000000001. Plain == would fail some rows: 0 and -0.0
    // compare equal but are written differently, and nan equals nothing yet has the same text as
    // itself.
    const std::vector<Pair> cases = {
        {1, 1, true},
        {1, ulpsAway(1, 1), true},
        {1, ulpsAway(1, -1), true},
        {0.414, 1.414 - 1, true},  // the slide's fraction as the gravity computes it
        {0.414, 0.4140000000001, false},
        {0.414, 0.414000000000004, true},
        {0.414, 0.414000000000006, false},
        {0.414, 0.41400000000005, false},
        {1, 1.00000000000004, true},
        {1, 1.00000000000006, false},
        {9.99999999999996, 10, true},
        {9.99999999999994, 10, false},
        {123456789012341, 123456789012342, true},
        {123456789012344, 123456789012356, false},
        {-2.5, -2.5000000000000004, true},
        {-2.5, 2.5, false},
        {-1e-300, -1.0000000000000004e-300, true},
        {0, 0, true},
        {0, -0.0, false},
        {-0.0, -0.0, true},
        {0, 1e-300, false},
        {0, std::numeric_limits<double>::denorm_min(), false},
        {std::numeric_limits<double>::denorm_min(), 2 * std::numeric_limits<double>::denorm_min(), false},
        {1e-310, ulpsAway(1e-310, 1), true},
        {1.7e308, -1.7e308, false},
        {std::numeric_limits<double>::max(), ulpsAway(std::numeric_limits<double>::max(), -1), true},
        {inf, inf, true},
        {inf, -inf, false},
        {inf, std::numeric_limits<double>::max(), false},
        {nan, nan, true},
        {nan, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(numberText(c.a) + " vs " + numberText(c.b));
        EXPECT_EQ(numberText(c.a) == numberText(c.b), c.same);
        EXPECT_EQ(sameNumberText(c.a, c.b), c.same);
        // Swapping the arguments may not change the answer.
        EXPECT_EQ(sameNumberText(c.b, c.a), c.same);
    }
}

TEST(NumberText, SameTextAgreesAroundRoundingEdges) {
    // Neighbours of values that sit on or near a 14-digit rounding edge, at many magnitudes.
    const std::vector<double> bases = {
        1,    0.414,  1.414,         2.414, 7,       9.99999999999995, 12345.678901234,
        1e-5, 3e-200, 6.02214076e23, 1e15,  4.5e-320};
    const std::vector<double> offsets = {0, 1e-14, 4e-14, 5e-14, 6e-14, 9e-14, 1e-13, 1.1e-13, 2e-13, 1e-12};
    // 12 bases, 2 signs, 10 offsets and 7 ulp steps give 1680 pairs.
    for (double base : bases)
        for (double sign : {1.0, -1.0})
            for (double off : offsets)
                for (int ulps = -3; ulps <= 3; ++ulps) {
                    const double a = sign * base;
                    // The offset is relative, so it acts near the 14th digit at normal magnitudes.
                    // Around 4.5e-320 it is lost in rounding, and the ulp steps alone make the
                    // difference.
                    const double b = ulpsAway(a * (1 + off), ulps);
                    SCOPED_TRACE(numberText(a) + " vs " + numberText(b));
                    EXPECT_EQ(sameNumberText(a, b), numberText(a) == numberText(b));
                }
}

}  // namespace
