// The solvers and filters fed numbers that are not finite or lie near the ends of the double range:
// each returns within its bounds, with finite outputs or a reported failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/brennutility/GaussianMixtureModel.h"
#include "zarvoroot/common/script/brennutility/Robustifer.h"
#include "zarvoroot/common/script/brennutility/dogleg.h"
#include "zarvoroot/common/script/brennutility/utility.h"
#include "zarvoroot/common/script/math/lowpassfilter/oneeurofilter.h"
#include "zarvoroot/common/script/math/lowpassfilter/oneeurofilter_tensor.h"
#include "zarvoroot/common/script/zarvojson.h"

using namespace zarvoroot;
using namespace zarvoroot::brennutility;
using zarvoroot::lowpassfilter::oneeurofilter;
using zarvoroot::lowpassfilter::oneeurofilter_tensor;

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
// Far more residual evaluations than any of the problems below needs: past it the residual throws, so
// that a solver that does not return fails instead of hanging.
constexpr int kRunaway = 100000;
// A rejected trial quarters the radius, which never exceeds the largest double, and a radius of 0 ends
// the search: one search tries at most this many steps.
constexpr int kLongestSearch = 1050;

struct SolverCase {
    std::string name;
    // Residuals and Jacobian of the parameters.
    std::function<Eigen::VectorXd(const Eigen::VectorXd&)> r;
    std::function<Eigen::MatrixXd(const Eigen::VectorXd&)> j;
    Eigen::VectorXd start;
    DoglegConfig config;
    int maxEvaluations;        // residual evaluations the call may take at most
    std::string message = {};  // the reason it stops, when only one will do
};

DoglegConfig withBounds(int maxiter, double max_fevals, double e_2 = 1e-15, double e_1 = 1e-15) {
    DoglegConfig c;
    c.maxiter = maxiter;
    c.max_fevals = max_fevals;
    c.e_1 = e_1;
    c.e_2 = e_2;
    return c;
}

std::vector<SolverCase> solverCases() {
    auto shifted = [](double by) {
        return [by](const Eigen::VectorXd& x) { return (x.array() - by).matrix().eval(); };
    };
    auto identity = [](const Eigen::VectorXd& x) {
        return Eigen::MatrixXd::Identity(x.size(), x.size()).eval();
    };
    auto scaled = [](double s) {
        return [s](const Eigen::VectorXd& x) {
            return (s * Eigen::MatrixXd::Identity(x.size(), x.size())).eval();
        };
    };
    // Every step of this residual's model goes uphill, so every trial is rejected.
    auto uphill = [](const Eigen::VectorXd& x) {
        return (-Eigen::MatrixXd::Identity(x.size(), x.size())).eval();
    };
    // atan(10 x), whose Gauss-Newton steps overshoot far from 0 and whose slope vanishes far out.
    auto arctangent = [](const Eigen::VectorXd& x) { return (10 * x.array()).atan().matrix().eval(); };
    auto arctangentSlope = [](const Eigen::VectorXd& x) {
        return Eigen::MatrixXd((10 / (1 + 100 * x.array().square())).matrix().asDiagonal());
    };
    // Rejections shrink the radius until a step scaled to it is zero.
    const std::string zeroStep = "stopping because of small step size (norm_dl < 0.00)";
    const std::string zeroStepWithANegativeBound = "stopping because of small step size (norm_dl < -0.00)";
    const DoglegConfig defaults;
    return {
        // |r|² overflows at the start, so the gain ratio is ∞/(∞ - ∞).
        {"SquaredNormOverflowsAtTheStart", shifted(2e154), identity, Eigen::VectorXd::Zero(1), defaults,
         1 + kLongestSearch, zeroStep},
        {"SquaredNormOverflowsWithANegativeStepBound", shifted(2e154), identity, Eigen::VectorXd::Zero(1),
         withBounds(200, kInf, -1), 1 + kLongestSearch, zeroStepWithANegativeBound},
        // The Gauss-Newton step's length overflows, and so would the first radius.
        {"StepLengthOverflows", shifted(1.5e308), identity, Eigen::VectorXd::Zero(2), defaults, 5000},
        {"ResidualNotANumberAtTheStart",
         [](const Eigen::VectorXd&) { return Eigen::VectorXd::Constant(1, kNan); }, identity,
         Eigen::VectorXd::Zero(1), defaults, 5000},
        {"ResidualInfiniteEverywhere",
         [](const Eigen::VectorXd&) { return Eigen::VectorXd::Constant(2, kInf); }, identity,
         Eigen::VectorXd::Zero(2), defaults, 5000},
        {"ResidualNotANumberAtEveryTrial",
         [](const Eigen::VectorXd& x) { return Eigen::VectorXd::Constant(1, x(0) == 0 ? 1.0 : kNan); },
         identity, Eigen::VectorXd::Zero(1), defaults, 5000},
        {"JacobianNotANumber", shifted(3),
         [](const Eigen::VectorXd&) { return Eigen::MatrixXd::Constant(1, 1, kNan); },
         Eigen::VectorXd::Zero(1), defaults, 5000},
        {"JacobianNearTheRange", shifted(3), scaled(1e200), Eigen::VectorXd::Zero(1), defaults, 5000},
        {"StartNearTheRange", shifted(0), identity, Eigen::VectorXd::Constant(3, 1e300), defaults, 5000},
        // Rejected trials alone: the search goes on until the step is zero, whatever the evaluations
        // allowed.
        {"RejectionsUntilTheStepIsZero", shifted(3), uphill, Eigen::VectorXd::Zero(1), withBounds(4, 5),
         1 + kLongestSearch, zeroStep},
        // A negative e_2 never declares a step or radius small; a zero step still ends the search.
        {"RejectionsWithANegativeStepBound", shifted(3), uphill, Eigen::VectorXd::Zero(1),
         withBounds(200, kInf, -1), 1 + kLongestSearch, zeroStepWithANegativeBound},
        {"ArctangentWithTwoEvaluations", arctangent, arctangentSlope, Eigen::VectorXd::Ones(1),
         withBounds(200, 2), 1 + 3,
         "stopping because max number of user-specified func evals (2) has been met"},
        {"ArctangentWithOneEvaluation", arctangent, arctangentSlope, Eigen::VectorXd::Ones(1),
         withBounds(200, 1), 1 + 1,
         "stopping because max number of user-specified func evals (1) has been met"},
        {"ArctangentFarOut", arctangent, arctangentSlope, Eigen::VectorXd::Constant(2, 1e10),
         withBounds(200, 3), 5000},
        {"ArctangentWhereTheSlopeVanishes", arctangent, arctangentSlope, Eigen::VectorXd::Constant(2, 1e200),
         defaults, 5000},
        {"ArctangentAtTheEndsOfTheRange", arctangent, arctangentSlope, Eigen::Vector2d(-kMax, kMax), defaults,
         5000},
        // No gradient or step bound: the solver goes on to where rounding leaves no decrease to find.
        {"ArctangentDownToTheRounding", arctangent, arctangentSlope, Eigen::VectorXd::Ones(1),
         withBounds(50, kInf, -1, 0), 1 + 50 * kLongestSearch},
    };
}

class SolverBounds : public ::testing::TestWithParam<SolverCase> {
  protected:
    engine::World world;
};

TEST_P(SolverBounds, ReturnsWithinItsBoundsWithAFinitePoint) {
    const SolverCase& c = GetParam();
    // A search ends on an accepted step, whose Jacobian follows, or ends the call: the residual
    // evaluations between two Jacobians are one search's trials.
    int evaluations = 0, search = 0, longestSearch = 0;
    std::vector<ResidualBlock> blocks = {{[&](const Tensor& x) {
                                              if (++evaluations > kRunaway)
                                                  throw std::runtime_error("runaway");
                                              longestSearch = std::max(longestSearch, ++search);
                                              return Tensor::fromVector(c.r(x.flat()));
                                          },
                                          [&](const Tensor& x) {
                                              search = 0;
                                              return c.j(x.flat());
                                          }}};
    Tensor x = Tensor::fromVector(c.start);
    DoglegConfig config = c.config;
    const DoglegSummary summary = dogleg(blocks, x, config);
    EXPECT_LE(evaluations, c.maxEvaluations);
    EXPECT_LE(longestSearch, kLongestSearch);
    if (!c.message.empty()) {
        EXPECT_EQ(summary.message, c.message);
    }
    EXPECT_GE(summary.iteration, 1);
    EXPECT_LE(summary.iteration, config.maxiter);
    EXPECT_LE(summary.fevals, config.max_fevals);
    EXPECT_TRUE(x.flat().allFinite());
    EXPECT_FALSE(summary.message.empty());
    int lines = 0;
    for (const auto& l : world.log().lines()) lines += l.text.rfind("total iterate ", 0) == 0;
    EXPECT_EQ(lines, 1);
}

INSTANTIATE_TEST_SUITE_P(Dogleg, SolverBounds, ::testing::ValuesIn(solverCases()),
                         [](const auto& info) { return info.param.name; });

// Two residuals whose squared norm overflows at the start point 0. The trials of the cliff have a squared
// norm of 1, so once the predicted decrease is finite their gain ratio is +∞: an improvement. Those of
// the line overflow as well, so their ratio is not a number and each is rejected until the step is zero.
TEST(DoglegOverflow, AFiniteSmallerTrialIsAnImprovementEvenAtAnInfiniteRatio) {
    struct Case {
        std::string name;
        ResidualBlock block;
        std::string message;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"cliff",
         {[](const Tensor& x) { return Tensor::vector({x[0] == 0 ? 2e154 : 1}); },
          [](const Tensor&) { return Eigen::MatrixXd::Constant(1, 1, 1e-150); }},
         "stopping because norm(g, 10) < 1.00e-15",
         true},
        {"line",
         {[](const Tensor& x) { return Tensor::vector({x[0] - 2e154}); },
          [](const Tensor&) { return Eigen::MatrixXd::Ones(1, 1).eval(); }},
         "stopping because of small step size (norm_dl < 0.00)",
         false},
    };
    for (const Case& c : cases) {
        engine::World world;
        Tensor x = Tensor::vector({0});
        const DoglegSummary summary = dogleg({c.block}, x);
        EXPECT_EQ(summary.message, c.message) << c.name;
        EXPECT_EQ(summary.iteration, 1) << c.name;
        EXPECT_TRUE(std::isfinite(x[0])) << c.name;
        EXPECT_EQ(x[0] != 0, c.moves) << c.name;
    }
}

TEST(RobustCostBounds, ElementsBeyondTheSquareRootOfTheRangeTakeTheLimits) {
    const Robustifer rho(2, leaf(Tensor::vector({0})));
    const Tensor x = Tensor::vector({1e200, -1e200, kMax, kInf, -kInf, 1e154});
    const Tensor value = rho.Robustify(x);
    const Tensor root = rho.SignedSqrt_Robustify(x);
    const Eigen::VectorXd slope = rho.PD_X_Robustify(x);
    const Eigen::VectorXd rootSlope = rho.PD_X_SignedSqrt_Robustify(x);
    const std::vector<double> sign = {1, -1, 1, 1, -1, 1};
    for (Eigen::Index i = 0; i < x.numel(); ++i) {
        EXPECT_NEAR(value[i], sign[size_t(i)] * 4, 1e-12) << x[i];
        EXPECT_NEAR(root[i], sign[size_t(i)] * 2, 1e-12) << x[i];
        EXPECT_EQ(slope(i), 0) << x[i];
        EXPECT_EQ(rootSlope(i), 0) << x[i];
    }
}

class PriorBounds : public ::testing::Test {
  protected:
    void SetUp() override {
        zarvojson::clearCache();
        Json source = {{"means", {{0.0, 0.0}}}, {"covars", {{{1.0, 0.0}, {0.0, 1.0}}}}, {"weights", {0.5}}};
        ASSERT_TRUE(world.files().write("docs:prior.json", json::dump(source)));
        ASSERT_TRUE(GMM_Json2Tensor("docs:prior.json", "docs:prior.tensor"));
        model.Load("docs:prior.tensor");
    }
    void TearDown() override { zarvojson::clearCache(); }
    engine::World world;
    GaussianMixtureModel model;
};

TEST_F(PriorBounds, PointsThatAreNotFiniteFailAndPointsNearTheRangeGiveFiniteRows) {
    for (const Eigen::RowVector2d& bad :
         {Eigen::RowVector2d(kNan, 0), Eigen::RowVector2d(0, kInf), Eigen::RowVector2d(-kInf, kNan)}) {
        EXPECT_THROW(model.MinAPriori(bad), TensorError);
        EXPECT_THROW(model.APriori(bad), TensorError);
        EXPECT_THROW(model.dx(bad), TensorError);
    }
    for (const Eigen::RowVector2d& far :
         {Eigen::RowVector2d(1e200, -1e200), Eigen::RowVector2d(kMax, kMax)}) {
        const auto& m = model.MinAPriori(far);
        EXPECT_TRUE(m.minloglike.allFinite());
        EXPECT_FALSE(std::isnan(m.minprob));
        EXPECT_TRUE(model.dx(far).allFinite());
    }
}

struct FilterCase {
    std::string name;
    std::vector<std::pair<double, double>> samples;  // (time, value)
    bool warned;                                     // some sample is refused with a warning
};

std::vector<FilterCase> filterCases() {
    return {
        {"SampleNotANumber", {{0.1, 1}, {0.2, kNan}, {0.3, 2}}, true},
        {"SampleInfinite", {{0.1, kInf}, {0.2, -kInf}, {0.3, 2}}, true},
        {"TimeNotANumber", {{kNan, 1}, {0.2, 1}}, true},
        {"TimeInfinite", {{kInf, 1}, {0.2, 1}}, true},
        {"SamplesAtBothEndsOfTheRange", {{0.1, kMax}, {0.2, -kMax}, {0.3, kMax}, {0.4, -1e308}}, false},
        {"TimesFarApart", {{1e308, 5}, {-1e308, 5}, {kMax, -kMax}}, false},
        {"TinyTimeStepsAndLargeJumps", {{1e-300, 1e300}, {2e-300, -1e300}}, false},
    };
}

class FilterBounds : public ::testing::TestWithParam<FilterCase> {
  protected:
    engine::World world;
};

TEST_P(FilterBounds, OutputsStayFiniteAndRefusedSamplesAreReported) {
    const FilterCase& c = GetParam();
    for (double beta : {0.0, 1.0}) {
        oneeurofilter number(0, 0, 0, 1, beta);
        oneeurofilter_tensor tensor(0, Tensor::vector({0, 0}), std::nullopt, 1, beta);
        for (const auto& [t, x] : c.samples) {
            const double y = number.filter(t, x);
            EXPECT_TRUE(std::isfinite(y)) << "beta " << beta << " at " << t;
            EXPECT_TRUE(std::isfinite(number.dx_prev));
            const Tensor yt = tensor.filter(t, Tensor::vector({x, 1}));
            EXPECT_TRUE(yt.flat().allFinite()) << "beta " << beta << " at " << t;
            EXPECT_TRUE(tensor.dx_prev.flat().allFinite());
        }
    }
    EXPECT_EQ(world.log().contains("is ignored", engine::LogLevel::Warning), c.warned);
}

INSTANTIATE_TEST_SUITE_P(OneEuro, FilterBounds, ::testing::ValuesIn(filterCases()),
                         [](const auto& info) { return info.param.name; });

TEST(FilterBoundsState, ARefusedSampleLeavesTheFilterAsItWas) {
    engine::World world;
    oneeurofilter f(0, 0);
    const double last = f.filter(0.5, 1);
    EXPECT_EQ(f.filter(1, kNan), last);
    EXPECT_EQ(f.t_prev, 0.5);
    EXPECT_EQ(f.x_prev, last);
    oneeurofilter_tensor ft(0, Tensor::vector({0, 0}));
    const Tensor kept = ft.filter(0.5, Tensor::vector({1, 1}));
    EXPECT_EQ(ft.filter(1, Tensor::vector({1, kInf})), kept);
    EXPECT_EQ(ft.t_prev, 0.5);
}

}  // namespace
