#pragma once
// Three small least-squares problems for the dog-leg solver and the same problems solved by Ceres' dog-leg
// (an independent reference): a linear fit, the Rosenbrock function, and a camera pose fitted to the
// projections of known points through the library's own operators.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <ceres/dynamic_cost_function.h>
#include <ceres/problem.h>
#include <ceres/solver.h>
#include <Eigen/Core>
#include <Eigen/QR>

#include "zarvoroot/common/script/brennutility/Add.h"
#include "zarvoroot/common/script/brennutility/CameraVeiwProj.h"
#include "zarvoroot/common/script/brennutility/Multiply.h"
#include "zarvoroot/common/script/brennutility/Rodrigues.h"
#include "zarvoroot/common/script/brennutility/Substract.h"
#include "zarvoroot/common/script/brennutility/dogleg.h"

namespace zarvoroot::testing {

struct SolverProblem {
    std::string name;
    std::vector<brennutility::ResidualBlock> blocks;
    engine::Tensor start;
    Eigen::VectorXd solution;
};

// r = M·x - b for a 12 by 4 M of full column rank; the solution is the least-squares one.
inline SolverProblem linearProblem() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1, 1);
    auto M = std::make_shared<Eigen::MatrixXd>(12, 4);
    auto b = std::make_shared<Eigen::VectorXd>(12);
    for (Eigen::Index i = 0; i < M->size(); ++i) (*M)(i) = u(rng);
    for (Eigen::Index i = 0; i < b->size(); ++i) (*b)(i) = u(rng);
    brennutility::ResidualBlock block{
        [M, b](const engine::Tensor& x) { return engine::Tensor::fromVector(*M * x.flat() - *b); },
        [M](const engine::Tensor&) { return *M; }};
    return {"linear", {block}, engine::Tensor({4}), M->colPivHouseholderQr().solve(*b)};
}

// (10·(y - x²), 1 - x) from (-1.2, 1); the minimum is (1, 1).
inline SolverProblem rosenbrockProblem() {
    brennutility::ResidualBlock block{
        [](const engine::Tensor& p) {
            return engine::Tensor::vector({10 * (p[1] - p[0] * p[0]), 1 - p[0]});
        },
        [](const engine::Tensor& p) {
            Eigen::MatrixXd j(2, 2);
            j << -20 * p[0], 10, -1, 0;
            return j;
        }};
    return {"rosenbrock", {block}, engine::Tensor::vector({-1.2, 1}), Eigen::Vector2d(1, 1)};
}

// The pose (rotation vector, translation) of eight points seen by a pinhole camera, fitted to their exact
// projections from a start off by about 0.2 rad and 0.3 units.
inline SolverProblem cameraProblem() {
    using namespace brennutility;
    struct Tree {
        Node rotation = leaf(Tensor({3}));
        Node translation = leaf(Tensor({1, 3}));
        Node observed = leaf(Tensor({8, 2}));
        std::shared_ptr<Operator> residual;
        Tensor last;
        // Points the leaves at x = (rotation, translation) unless they are there already.
        void set(const Tensor& x) {
            if (x == last) return;
            last = x;
            rotation->V(Tensor({3}, {x[0], x[1], x[2]}));
            translation->V(Tensor({1, 3}, {x[3], x[4], x[5]}));
        }
    };
    auto tree = std::make_shared<Tree>();
    std::mt19937 rng(13);
    std::uniform_real_distribution<double> u(-1, 1);
    Tensor points({8, 3});
    for (Eigen::Index i = 0; i < points.numel(); ++i) points[i] = u(rng);
    Node ones = leaf(Tensor({8, 1}, std::vector<double>(8, 1.0)));
    Node moved = (leaf(points) * std::make_shared<Rodrigues>(tree->rotation)) + (ones * tree->translation);
    Node projected = std::make_shared<CameraVeiwProj>(500, 500, 320, 240, moved);
    tree->residual = std::make_shared<Substract>(projected, tree->observed);

    const Tensor truth = Tensor::vector({0.1, -0.2, 0.15, 0.2, -0.1, 5});
    tree->set(truth);
    tree->observed->V(projected->R());
    ResidualBlock block{[tree](const Tensor& x) {
                            tree->set(x);
                            return tree->residual->R();
                        },
                        [tree](const Tensor& x) {
                            tree->set(x);
                            Eigen::MatrixXd j(16, 6);
                            j << tree->residual->D2(*tree->rotation).dense(3),
                                tree->residual->D2(*tree->translation).dense(3);
                            return j;
                        }};
    return {"camera", {block}, Tensor::vector({0.25, -0.05, 0.3, -0.1, 0.2, 5.3}), truth.flat()};
}

inline std::vector<SolverProblem> solverProblems() {
    return {linearProblem(), rosenbrockProblem(), cameraProblem()};
}

// The problem's blocks as one Ceres cost function of the whole parameter vector.
class BlocksCost : public ceres::DynamicCostFunction {
  public:
    BlocksCost(const SolverProblem& problem) : problem_(problem) {
        AddParameterBlock(static_cast<int>(problem.start.numel()));
        int rows = 0;
        for (const auto& b : problem.blocks) rows += static_cast<int>(b.fx(problem.start).numel());
        SetNumResiduals(rows);
    }
    bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override {
        const Eigen::Index n = problem_.start.numel();
        const engine::Tensor x(problem_.start.shape(), std::vector<double>(parameters[0], parameters[0] + n));
        Eigen::Index row = 0;
        for (const auto& b : problem_.blocks) {
            const engine::Tensor r = b.fx(x);
            Eigen::Map<Eigen::VectorXd>(residuals + row, r.numel()) = r.flat();
            if (jacobians && jacobians[0])
                Eigen::Map<engine::RowMatrix>(jacobians[0] + row * n, r.numel(), n) = b.dx(x);
            row += r.numel();
        }
        return true;
    }

  private:
    const SolverProblem& problem_;
};

struct CeresRun {
    Eigen::VectorXd x;
    int iterations = 0;
    ceres::Solver::Summary summary;
};

// Ceres' traditional dog-leg with a dense solver and tight tolerances, from the problem's start.
inline CeresRun solveWithCeres(const SolverProblem& problem) {
    CeresRun run;
    run.x = problem.start.flat();
    ceres::Problem::Options problemOptions;
    problemOptions.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
    ceres::Problem ceresProblem(problemOptions);
    BlocksCost cost(problem);
    ceresProblem.AddResidualBlock(&cost, nullptr, run.x.data());
    ceres::Solver::Options options;
    options.trust_region_strategy_type = ceres::DOGLEG;
    options.dogleg_type = ceres::TRADITIONAL_DOGLEG;
    options.linear_solver_type = ceres::DENSE_QR;
    options.max_num_iterations = 200;
    options.function_tolerance = 1e-15;
    options.gradient_tolerance = 1e-15;
    options.parameter_tolerance = 1e-15;
    options.logging_type = ceres::SILENT;
    ceres::Solve(options, &ceresProblem, &run.summary);
    run.iterations = run.summary.num_successful_steps + run.summary.num_unsuccessful_steps;
    return run;
}

}  // namespace zarvoroot::testing
