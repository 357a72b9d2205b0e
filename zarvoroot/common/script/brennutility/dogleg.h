#pragma once
// The dog-leg trust-region method for least squares: minimises the squared norm of stacked residual
// blocks over a vector of parameters, blending the steepest-descent and Gauss-Newton steps inside a
// trust region whose radius follows how well the linear model predicted the last decrease. Reports why it
// stopped in one log line.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "platform/math/Tensor.h"

namespace zarvoroot::brennutility {

using engine::Tensor;

// A block's residuals at a point (any shape), and its Jacobian there: one row per residual element in
// row-major order, one column per element of the point.
struct ResidualBlock {
    std::function<Tensor(const Tensor&)> fx;
    std::function<Eigen::MatrixXd(const Tensor&)> dx;
};

struct DoglegConfig {
    int maxiter = 200;
    double max_fevals = std::numeric_limits<double>::infinity();
    // Stop when the 10-norm of the gradient falls below it, after an accepted step.
    double e_1 = 1e-15;
    // Stop when the step or the radius is at most this times the norm of the current point.
    double e_2 = 1e-15;
    // When above 0, stop when an accepted step decreases the squared norm by less than this, relatively.
    double e_3 = 0;
    // The ratios above which the radius grows and below which it shrinks; always 0.9 and 0.05.
    double ub = 0.9;
    double lb = 0.05;
};

struct DoglegSummary {
    Tensor x;  // the final point, also copied into the caller's tensor
    int iteration = 0;
    int fevals = 0;  // the start and every accepted step
    std::string message;
};

// Solves from x and writes the final point into x. A residual or Jacobian function that throws ends the
// call with its error and leaves x as it was. The config's ub and lb are set to 0.9 and 0.05.
// A trial whose gain ratio is not a number (residuals that are not numbers, or squared norms beyond the
// double range) is rejected and shrinks the radius; a ratio of +infinity is an improvement. The radius
// stays within the double range, so every search ends: on an improvement, on a step or radius that is
// too small (a zero radius always is), or when the evaluations allowed are spent.
DoglegSummary dogleg(const std::vector<ResidualBlock>& funcs, Tensor& x, DoglegConfig& config);
DoglegSummary dogleg(const std::vector<ResidualBlock>& funcs, Tensor& x);

}  // namespace zarvoroot::brennutility
