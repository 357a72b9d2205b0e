#pragma once
// Checks shared by the tensor-solver tests: central differences of an expression by a leaf, the same
// Jacobian through Ceres' gradient checker, and matrix comparison.
#include <gtest/gtest.h>

#include <random>

#include <Eigen/Core>

#include "zarvoroot/common/script/brennutility/AutoTensor.h"

namespace zarvoroot::brennutility::testing {

// d root / d leaf by central differences, leaving the leaf as it was.
Eigen::MatrixXd centralDifferences(AutoTensor& root, AutoTensor& leaf, double h = 1e-6);
// The finite-difference Jacobian that Ceres' gradient checker computes for the same expression.
Eigen::MatrixXd ceresCheckedJacobian(AutoTensor& root, AutoTensor& leaf, double precision = 1e-6);

Tensor randomTensor(Tensor::Shape shape, std::mt19937& rng, double low = -1, double high = 1);

inline ::testing::AssertionResult matricesNear(const Eigen::MatrixXd& actual, const Eigen::MatrixXd& expected,
                                               double tolerance) {
    if (actual.rows() != expected.rows() || actual.cols() != expected.cols())
        return ::testing::AssertionFailure() << "shape " << actual.rows() << "x" << actual.cols()
                                             << ", expected " << expected.rows() << "x" << expected.cols();
    const double error = (actual - expected).cwiseAbs().maxCoeff();
    if (error <= tolerance * (1 + expected.cwiseAbs().maxCoeff())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "largest difference " << error << "\nactual:\n"
                                         << actual << "\nexpected:\n"
                                         << expected;
}

}  // namespace zarvoroot::brennutility::testing
