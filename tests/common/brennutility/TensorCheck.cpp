/*
 * Computes numeric Jacobians of a tensor expression by moving one of its leaves and evaluating the
 * root again. One route takes plain central differences; the other wraps the expression as a Ceres
 * cost function and lets the gradient checker probe it. Both change the caller's leaf on the way,
 * so they save its value first and end by restoring it and evaluating the root.
 */
#include "TensorCheck.h"

#include <ceres/dynamic_cost_function.h>
#include <ceres/gradient_checker.h>

namespace zarvoroot::brennutility::testing {

Eigen::MatrixXd centralDifferences(AutoTensor& root, AutoTensor& leaf, double h) {
    const Tensor start = leaf.R();
    const Eigen::Index rows = root.R().numel();
    Eigen::MatrixXd j(rows, start.numel());
    for (Eigen::Index c = 0; c < start.numel(); ++c) {
        Tensor plus = start, minus = start;
        plus[c] += h;
        minus[c] -= h;
        leaf.V(plus);
        // Copied into a vector of its own, because the next evaluation of root may replace the
        // tensor it came from.
        const Eigen::VectorXd up = root.R().flat();
        leaf.V(minus);
        const Eigen::VectorXd down = root.R().flat();
        j.col(c) = (up - down) / (2 * h);
    }
    leaf.V(start);
    // The result is dropped; the call brings the root back in line with the restored leaf.
    root.R();
    return j;
}

namespace {
// The expression as a Ceres cost function of the leaf's elements.
class ExpressionCost : public ceres::DynamicCostFunction {
  public:
    // Ceres needs the block and residual sizes before the first Evaluate. Both nodes are held by
    // reference and must outlive this object.
    ExpressionCost(AutoTensor& root, AutoTensor& leaf) : root_(root), leaf_(leaf), shape_(leaf.R().shape()) {
        AddParameterBlock(static_cast<int>(leaf.R().numel()));
        SetNumResiduals(static_cast<int>(root.R().numel()));
    }
    bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override {
        const Eigen::Index n = leaf_.R().numel();
        // Ceres passes a bare array, so the saved shape is needed to rebuild the tensor. The leaf
        // stays at this point after the call.
        leaf_.V(Tensor(shape_, std::vector<double>(parameters[0], parameters[0] + n)));
        const Tensor& value = root_.R();
        Eigen::Map<Eigen::VectorXd>(residuals, value.numel()) = value.flat();
        // Ceres passes null when it wants residuals alone, or no Jacobian for this block.
        // Otherwise it expects row-major storage.
        if (jacobians && jacobians[0])
            Eigen::Map<engine::RowMatrix>(jacobians[0], value.numel(), n) = root_.D2(leaf_).dense(n);
        return true;
    }

  private:
    AutoTensor& root_;
    AutoTensor& leaf_;
    Tensor::Shape shape_;
};
}  // namespace

Eigen::MatrixXd ceresCheckedJacobian(AutoTensor& root, AutoTensor& leaf, double precision) {
    const Tensor start = leaf.R();
    ExpressionCost cost(root, leaf);
    ceres::NumericDiffOptions options;
    options.ridders_relative_initial_step_size = 1e-4;
    // The typed null selects the manifold overload; without manifolds the derivatives are by the
    // plain elements.
    ceres::GradientChecker checker(&cost, static_cast<const std::vector<const ceres::Manifold*>*>(nullptr),
                                   options);
    ceres::GradientChecker::ProbeResults results;
    // Points into the saved copy, so moving the leaf during the probe does not change the
    // parameters.
    const double* parameters[] = {start.data()};
    // The checker's own verdict is relative per entry and so fails on rounding noise around entries that
    // are zero; its finite differences are compared by the caller at an absolute tolerance instead.
    checker.Probe(parameters, precision, &results);
    leaf.V(start);
    root.R();
    return results.numeric_jacobians.at(0);
}

Tensor randomTensor(Tensor::Shape shape, std::mt19937& rng, double low, double high) {
    Tensor t(std::move(shape));
    std::uniform_real_distribution<double> d(low, high);
    for (Eigen::Index i = 0; i < t.numel(); ++i) t[i] = d(rng);
    return t;
}

}  // namespace zarvoroot::brennutility::testing
