/*
 * Runs the dogleg least squares solver on small problems and checks where it ends, why it says it
 * stopped and how many evaluations it spent. A problem is a list of residual blocks, each pairing
 * a residual function with its Jacobian. The solver takes the start point by reference, replaces
 * it with the result and returns a summary. A run that ends normally also logs one line with its
 * iteration count and message, which the fixture collects from its world's log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "TensorCheck.h"
#include "platform/engine/World.h"
#include "support/SolverProblems.h"
#include "zarvoroot/common/script/brennutility/dogleg.h"

using namespace zarvoroot::brennutility;
using namespace zarvoroot::brennutility::testing;
using zarvoroot::testing::SolverProblem;

namespace {

class Dogleg : public ::testing::Test {
  protected:
    // Keeps only info lines that begin with the solver's prefix, as rfind with position 0 matches
    // nowhere else. Other log output therefore does not disturb the counts.
    std::vector<std::string> solverLines() {
        std::vector<std::string> out;
        for (const auto& l : world.log().lines())
            if (l.level == engine::LogLevel::Info && l.text.rfind("total iterate ", 0) == 0)
                out.push_back(l.text);
        return out;
    }
    engine::World world;
};

TEST_F(Dogleg, ReachesTheMinimaCeresReaches) {
    for (const SolverProblem& problem : zarvoroot::testing::solverProblems()) {
        const auto ceres = zarvoroot::testing::solveWithCeres(problem);
        Tensor x = problem.start;
        const DoglegSummary summary = dogleg(problem.blocks, x);
        // The end point is held against the known solution and against what Ceres finds, so a
        // mistake in either reference shows up as well.
        EXPECT_TRUE(matricesNear(x.flat(), problem.solution, 1e-6))
            << problem.name << ": " << summary.message;
        EXPECT_TRUE(matricesNear(x.flat(), ceres.x, 1e-6))
            << problem.name << ": " << ceres.summary.BriefReport();
        EXPECT_EQ(summary.x, x);
    }
    EXPECT_EQ(solverLines().size(), 3u);
}

TEST_F(Dogleg, LinearProblemEndsWithinTwoIterationsAndOneLine) {
    SolverProblem problem = zarvoroot::testing::linearProblem();
    Tensor x = problem.start;
    const DoglegSummary summary = dogleg(problem.blocks, x);
    // The residuals are linear, so one full Gauss-Newton step reaches the minimum and a second
    // iteration can only confirm it. Either a vanishing gradient or a tiny step may end the run,
    // hence the two accepted messages.
    EXPECT_LE(summary.iteration, 2);
    EXPECT_TRUE(summary.message.rfind("stopping because norm(g, 10)", 0) == 0 ||
                summary.message.rfind("stopping because of small step size", 0) == 0)
        << summary.message;
    ASSERT_EQ(solverLines().size(), 1u);
    EXPECT_EQ(solverLines()[0],
              "total iterate " + std::to_string(summary.iteration) + ", message: " + summary.message);
    EXPECT_TRUE(matricesNear(x.flat(), problem.solution, 1e-9));
}

// A one-parameter residual x - 3 whose value is not a number past `wall`, counting its evaluations.
struct Walled {
    double wall;
    int values = 0, jacobians = 0;
    // The functions hold `this` and count into it, so the object has to outlive the blocks and
    // stay where it is.
    std::vector<ResidualBlock> blocks() {
        return {{[this](const Tensor& x) {
                     ++values;
                     return Tensor::vector({x[0] <= wall ? x[0] - 3 : std::nan("")});
                 },
                 [this](const Tensor&) {
                     ++jacobians;
                     return Eigen::MatrixXd::Ones(1, 1).eval();
                 }}};
    }
};

// One way for the solver to stop. The blocks come from a function, so they are built anew when the
// case runs.
struct StopCase {
    std::string name;
    std::function<std::vector<ResidualBlock>()> blocks;
    Tensor start;
    DoglegConfig config;
    std::string message;
    int iterations;  // 0 when any count will do
};

std::vector<StopCase> stopCases() {
    auto rosenbrock = [] { return zarvoroot::testing::rosenbrockProblem().blocks; };
    auto linear = [] { return zarvoroot::testing::linearProblem().blocks; };
    // The residual's Jacobian has the wrong sign, so every step makes things worse.
    auto uphill = [] {
        // At x = 1 the residual is -2 and the stated slope -1, so the full step is -2 and leads to
        // x = -1, where the residual is -4.
        return std::vector<ResidualBlock>{
            {[](const Tensor& x) { return Tensor::vector({x[0] - 3}); },
             [](const Tensor&) { return (-Eigen::MatrixXd::Ones(1, 1)).eval(); }}};
    };
    // Each of these changes one limit and leaves the others at their defaults, so that the limit
    // under test is the one that ends the run.
    DoglegConfig oneIteration, twoEvaluations, improvement, gradient, radius;
    oneIteration.maxiter = 1;
    twoEvaluations.max_fevals = 2;
    improvement.e_3 = 1;
    gradient.e_1 = 1e-6;
    radius.e_2 = 1e-3;
    return {
        {"Iterations", rosenbrock, Tensor::vector({-1.2, 1}), oneIteration,
         "stopping because max number of user-specified iterations (1) has been met", 1},
        {"Evaluations", rosenbrock, Tensor::vector({-1.2, 1}), twoEvaluations,
         "stopping because max number of user-specified func evals (2) has been met", 0},
        {"Improvement", rosenbrock, Tensor::vector({-1.2, 1}), improvement,
         "stopping because improvement < 1.000000", 1},
        {"Gradient", linear, Tensor({4}), gradient, "stopping because norm(g, 10) < 1.00e-06", 1},
        {"TrustRegion", uphill, Tensor::vector({1}), radius, "stopping because trust region is too small", 1},
        {"SmallStepAtTheSolution", linear, Tensor::fromVector(zarvoroot::testing::linearProblem().solution),
         DoglegConfig{}, "stopping because of small step size (norm_dl < 0.00)", 1},
    };
}

class DoglegStop : public Dogleg, public ::testing::WithParamInterface<StopCase> {};

TEST_P(DoglegStop, EndsWithItsReasonInOneLine) {
    const StopCase& c = GetParam();
    Tensor x = c.start;
    // Copied because the parameter is const, while the solver takes its configuration by reference
    // and writes to it.
    DoglegConfig config = c.config;
    const DoglegSummary summary = dogleg(c.blocks(), x, config);
    EXPECT_EQ(summary.message, c.message);
    if (c.iterations) {
        EXPECT_EQ(summary.iteration, c.iterations);
    }
    ASSERT_EQ(solverLines().size(), 1u);
    EXPECT_EQ(solverLines()[0],
              "total iterate " + std::to_string(summary.iteration) + ", message: " + c.message);
}

INSTANTIATE_TEST_SUITE_P(Stops, DoglegStop, ::testing::ValuesIn(stopCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(Dogleg, ZeroGradientAtTheStartLeavesThePoint) {
    const SolverProblem problem = zarvoroot::testing::linearProblem();
    Tensor x = Tensor::fromVector(problem.solution);
    const Tensor start = x;
    const DoglegSummary summary = dogleg(problem.blocks, x);
    // Starting at the solution still counts as one iteration: the solver has to evaluate the point
    // before it can tell that nothing is left to do.
    EXPECT_EQ(summary.iteration, 1);
    EXPECT_TRUE(matricesNear(x.flat(), start.flat(), 1e-12));
}

TEST_F(Dogleg, RatioBoundsAreAlwaysTheDefaults) {
    DoglegConfig config;
    config.ub = 0.5;
    config.lb = 0.4;
    Tensor x = Tensor::vector({-1.2, 1});
    // The bounds set above are overwritten in the caller's own object with 0.9 and 0.05, so
    // setting them has no effect on a run. The other fields, such as maxiter, are kept.
    dogleg(zarvoroot::testing::rosenbrockProblem().blocks, x, config);
    EXPECT_EQ(config.ub, 0.9);
    EXPECT_EQ(config.lb, 0.05);
    EXPECT_EQ(config.maxiter, 200);
}

TEST_F(Dogleg, TrialsThatAreNotNumbersAreRejectedAndShrinkTheRadius) {
    // The minimum at 3 lies behind the wall at 1.5. Trials beyond the wall give no number and are
    // rejected, so the point can only creep up to the wall from below.
    Walled problem{1.5};
    Tensor x = Tensor::vector({0});
    const DoglegSummary summary = dogleg(problem.blocks(), x);
    EXPECT_TRUE(std::isfinite(x[0]));
    EXPECT_LE(x[0], 1.5);
    EXPECT_GT(x[0], 1.4);
    // A rejected trial costs one residual evaluation and no Jacobian.
    EXPECT_EQ(problem.jacobians, summary.fevals);
    // The surplus of residual evaluations is the rejected trials. fevals leaves them out, which is
    // why it equals the Jacobian count above.
    EXPECT_GT(problem.values, problem.jacobians);
    EXPECT_EQ(solverLines().size(), 1u);
}

// atan(10 x) from x = 1: the Gauss-Newton step and the next shorter one overshoot and are rejected, the
// third trial improves. Rejected trials are not counted against the evaluations allowed.
TEST_F(Dogleg, RejectedTrialsLeaveTheEvaluationsAllowedForALaterOne) {
    struct Case {
        int maxiter;
        std::string message;
    };
    // With maxiter 1 both limits are reached together after the accepted trial, and the message
    // names the iterations, so that limit takes precedence.
    for (const Case& c :
         {Case{1, "stopping because max number of user-specified iterations (1) has been met"},
          Case{200, "stopping because max number of user-specified func evals (2) has been met"}}) {
        int values = 0;
        std::vector<ResidualBlock> blocks = {
            {[&values](const Tensor& p) {
                 ++values;
                 return Tensor::vector({std::atan(10 * p[0])});
             },
             [](const Tensor& p) { return Eigen::MatrixXd::Constant(1, 1, 10 / (1 + 100 * p[0] * p[0])); }}};
        DoglegConfig config;
        config.maxiter = c.maxiter;
        config.max_fevals = 2;
        Tensor x = Tensor::vector({1});
        const DoglegSummary summary = dogleg(blocks, x, config);
        EXPECT_EQ(summary.message, c.message);
        EXPECT_EQ(summary.iteration, 1);
        // Counts the start point and the accepted trial. The residual itself ran four times: once
        // at the start and once for each of the three trials.
        EXPECT_EQ(summary.fevals, 2);
        EXPECT_EQ(values, 4);
        // The Gauss-Newton step is atan(10) * 101 / 10, about 14.8584. The accepted one is a
        // sixteenth of it, 0.92865, which is two cuts to a quarter, and 1 - 0.92865 gives 0.07135.
        EXPECT_NEAR(x[0], 0.0713507, 1e-6);
    }
    EXPECT_EQ(solverLines().size(), 2u);
}

TEST_F(Dogleg, ResidualsOrJacobiansThatAreNotNumbersEndTheCall) {
    const double nan = std::nan("");
    struct Case {
        double residualAtStart, slope;
    };
    // The first case spoils the residual, the second the Jacobian. Either one makes the gradient
    // at the start not a number, and the solver returns normally with the point untouched.
    for (const Case& c : {Case{nan, 1}, Case{1, nan}}) {
        // The start is exactly 0, so the comparison picks out the first evaluation and other
        // points get the ordinary residual.
        std::vector<ResidualBlock> blocks = {
            {[c](const Tensor& p) { return Tensor::vector({p[0] == 0 ? c.residualAtStart : p[0] - 3}); },
             [c](const Tensor&) { return Eigen::MatrixXd::Constant(1, 1, c.slope); }}};
        Tensor x = Tensor::vector({0});
        const DoglegSummary summary = dogleg(blocks, x);
        EXPECT_EQ(summary.iteration, 1);
        EXPECT_EQ(x, Tensor::vector({0}));
    }
    EXPECT_EQ(solverLines().size(), 2u);
}

TEST_F(Dogleg, SingularNormalMatrixTakesTheMinimumNormStep) {
    // Two residuals that see only the sum of the parameters.
    std::vector<ResidualBlock> blocks = {{[](const Tensor& p) {
                                              return Tensor::vector({p[0] + p[1] - 2, 2 * (p[0] + p[1]) - 4});
                                          },
                                          [](const Tensor&) {
                                              Eigen::MatrixXd j(2, 2);
                                              // The normal matrix is 5 in all four places and has
                                              // no inverse. Every point whose parameters add up to
                                              // 2 solves the problem, and the shortest step from
                                              // (0, 0) leads to (1, 1).
                                              j << 1, 1, 2, 2;
                                              return j;
                                          }}};
    Tensor x = Tensor::vector({0, 0});
    dogleg(blocks, x);
    EXPECT_TRUE(matricesNear(x.flat(), Eigen::Vector2d(1, 1), 1e-9));
}

TEST_F(Dogleg, FailingResidualsLeaveTheCallersPoint) {
    std::vector<ResidualBlock> blocks = {{[](const Tensor& p) {
                                              // The start evaluates normally and the first trial
                                              // elsewhere throws. The exception reaches the caller
                                              // with x still at 0, so the solver must not store
                                              // trial points in x.
                                              if (p[0] != 0) throw std::runtime_error("no residual here");
                                              return Tensor::vector({p[0] - 1});
                                          },
                                          [](const Tensor&) { return Eigen::MatrixXd::Ones(1, 1).eval(); }}};
    Tensor x = Tensor::vector({0});
    EXPECT_THROW(dogleg(blocks, x), std::runtime_error);
    EXPECT_EQ(x, Tensor::vector({0}));
    // Two residuals against a Jacobian with one row: the mismatch is reported as a TensorError.
    std::vector<ResidualBlock> misfit = {{[](const Tensor& p) {
                                              return Tensor::vector({p[0], p[0]});
                                          },
                                          [](const Tensor&) { return Eigen::MatrixXd::Ones(1, 1).eval(); }}};
    EXPECT_THROW(dogleg(misfit, x), TensorError);
}

}  // namespace
