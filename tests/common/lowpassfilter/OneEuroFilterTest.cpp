/*
 * Checks the scalar and the tensor filter against values worked out by hand, at their limits, and
 * against a second implementation written below. Both filters start from a time and a value given
 * to the constructor, and a call with a later time then updates the stored time, value and speed.
 * PublishedOneEuro takes its starting value from its first sample instead, so the comparison feeds
 * it one sample before the loop to bring both to the same state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "zarvoroot/common/script/math/lowpassfilter/oneeurofilter.h"
#include "zarvoroot/common/script/math/lowpassfilter/oneeurofilter_tensor.h"

using namespace zarvoroot::lowpassfilter;
using engine::Tensor;

namespace {

constexpr double pi = std::numbers::pi;
// The time step at which r = 2π·cutoff·t_e is 1 for a cutoff of 1.
constexpr double unitStep = 1 / (2 * pi);

TEST(OneEuroFilter, FirstSampleIsSmoothedAgainstTheStart) {
    oneeurofilter plain(0, 0);
    EXPECT_EQ(plain.min_cutoff, 1);
    EXPECT_EQ(plain.beta, 0);
    EXPECT_EQ(plain.d_cutoff, 1);
    // With r = 1 the smoothing factor r / (r + 1) is 0.5. The raw speed is 1 / unitStep = 2π, so
    // the stored speed is π; with beta 0 it does not reach the result.
    EXPECT_NEAR(plain.filter(unitStep, 1), 0.5, 1e-12);
    EXPECT_NEAR(plain.dx_prev, pi, 1e-12);

    // Beta 1 adds the smoothed speed π to the cutoff, so r becomes 1 + π and the factor r / (r +
    // 1) is about 0.8055.
    oneeurofilter fast(0, 0, 0, 1, 1);
    EXPECT_NEAR(fast.filter(unitStep, 1), (1 + pi) / (2 + pi), 1e-12);
    EXPECT_NEAR(fast.x_prev, 0.8055, 1e-4);
}

TEST(OneEuroFilter, TensorFormFiltersEachElementWithItsOwnCutoff) {
    const Tensor start = Tensor::vector({0, 0});
    oneeurofilter_tensor f(0, start, std::nullopt, 1, 1);
    const Tensor sample = Tensor::vector({1, 2});
    const Tensor out = f.filter(unitStep, sample);
    EXPECT_NEAR(out[0], (1 + pi) / (2 + pi), 1e-12);
    // The second element moves twice as far, so its smoothed speed is 2π and its cutoff 1 + 2π. A
    // cutoff shared by both elements would fail here or on the line above.
    EXPECT_NEAR(out[1], 2 * (1 + 2 * pi) / (2 + 2 * pi), 1e-12);
    EXPECT_NEAR(out[1], 1.7585, 1e-4);
    // The filter keeps tensors of its own.
    EXPECT_EQ(start, Tensor::vector({0, 0}));
    EXPECT_EQ(sample, Tensor::vector({1, 2}));
    EXPECT_NE(f.x_prev.data(), out.data());
    EXPECT_THROW(f.filter(1, Tensor::vector({1, 2, 3})), engine::TensorError);
    EXPECT_THROW(oneeurofilter_tensor(0, start, Tensor::vector({1})), engine::TensorError);
}

TEST(OneEuroFilter, WithoutBetaAConstantInputConverges) {
    oneeurofilter f(0, 0, 0, 2);
    double y = 0;
    // With cutoff 2 and step 0.02, r is about 0.25, so each call keeps about 0.8 of the remaining
    // error; 400 calls shrink it far below the tolerance.
    for (int i = 1; i <= 400; ++i) y = f.filter(i * 0.02, 3);
    EXPECT_NEAR(y, 3, 1e-9);
}

TEST(OneEuroFilter, LargerTimeStepFollowsTheSampleMoreClosely) {
    double previous = 0;
    for (double step : {0.01, 0.05, 0.2, 1.0}) {
        oneeurofilter f(0, 0);
        const double y = f.filter(step, 1);
        EXPECT_GT(y, previous) << step;
        EXPECT_LT(y, 1);
        previous = y;
    }
    EXPECT_LT(oneeurofilter::smoothing_factor(0.01, 1), oneeurofilter::smoothing_factor(0.02, 1));
    // The new sample comes before the previous value: 0.25 * 4 + 0.75 * 8 = 7.
    EXPECT_DOUBLE_EQ(oneeurofilter::exponential_smoothing(0.25, 4, 8), 7);
}

TEST(OneEuroFilter, SampleWithoutATimeStepChangesNothing) {
    oneeurofilter f(1, 5);
    const double last = f.filter(1.5, 6);
    // One time equals the stored time and one lies before it. Both must return the last value and
    // leave the state alone, however far off the sample is.
    for (double t : {1.5, 1.2}) {
        EXPECT_EQ(f.filter(t, 100), last);
        EXPECT_EQ(f.t_prev, 1.5);
        EXPECT_EQ(f.x_prev, last);
    }
    oneeurofilter_tensor ft(0, Tensor::vector({1}));
    const Tensor same = ft.filter(0, Tensor::vector({9}));
    EXPECT_EQ(same, Tensor::vector({1}));
    // The elapsed time is 0 here, so dividing by it would leave an infinite speed in the state and
    // spoil later samples.
    EXPECT_TRUE(std::isfinite(ft.dx_prev[0]));
}

// The filter as its authors publish it, coded apart: the first sample passes through with the speed 0,
// then every sample goes through a low pass of the speed and a low pass of the value whose cutoff follows
// that speed.
class PublishedOneEuro {
  public:
    PublishedOneEuro(double minCutoff, double beta, double dCutoff)
        : minCutoff_(minCutoff), beta_(beta), dCutoff_(dCutoff) {}
    double operator()(double x, double t) {
        if (!started_) {
            started_ = true;
            lastTime_ = t;
            speed_.filter(0, 1);
            return value_.filter(x, 1);
        }
        // Times must strictly increase from call to call, since an equal time would make the rate
        // infinite.
        const double rate = 1 / (t - lastTime_);
        lastTime_ = t;
        // This reads the previous filtered value, so it has to run before value_.filter overwrites
        // it.
        const double dx = (x - value_.last) * rate;
        const double edx = speed_.filter(dx, alpha(rate, dCutoff_));
        return value_.filter(x, alpha(rate, minCutoff_ + beta_ * std::abs(edx)));
    }

  private:
    struct LowPass {
        double last = 0;
        bool any = false;
        double filter(double x, double a) {
            // The first sample is stored as it is and the factor ignored, so the 1 passed for it
            // has no influence.
            last = any ? a * x + (1 - a) * last : x;
            any = true;
            return last;
        }
    };
    static double alpha(double rate, double cutoff) {
        const double tau = 1 / (2 * pi * cutoff);
        const double te = 1 / rate;
        return 1 / (1 + tau / te);
    }
    double minCutoff_, beta_, dCutoff_;
    bool started_ = false;
    double lastTime_ = 0;
    LowPass value_, speed_;
};

TEST(OneEuroFilter, MatchesThePublishedFilterFromTheSecondSample) {
    std::mt19937 rng(17);
    std::uniform_real_distribution<double> noise(-0.05, 0.05), jitter(0.8, 1.2);
    PublishedOneEuro reference(1.5, 0.3, 1.2);
    double t = 0;
    const double x0 = std::sin(0.0);
    reference(x0, t);
    oneeurofilter ours(t, x0, 0, 1.5, 0.3, 1.2);
    oneeurofilter_tensor oursTensor(t, Tensor::vector({x0, -x0}), std::nullopt, 1.5, 0.3, 1.2);
    PublishedOneEuro mirrored(1.5, 0.3, 1.2);
    mirrored(-x0, t);
    for (int i = 1; i < 200; ++i) {
        t += jitter(rng) / 60;
        const double x = std::sin(3 * t) + noise(rng);
        const double expected = reference(x, t);
        EXPECT_NEAR(ours.filter(t, x), expected, 1e-12) << "sample " << i;
        const Tensor both = oursTensor.filter(t, Tensor::vector({x, -x}));
        EXPECT_NEAR(both[0], expected, 1e-12) << "sample " << i;
        // The mirrored input has the opposite speed but the same cutoff, because only the speed's
        // magnitude counts.
        EXPECT_NEAR(both[1], mirrored(-x, t), 1e-12) << "sample " << i;
    }
}

}  // namespace
