#pragma once
// The Geman-McClure function with scale σ, applied to every element with its sign kept, so that no
// residual weighs more than σ²; and its signed square root, a residual whose square is the robust value.
#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class Robustifer : public Operator {
  public:
    Robustifer(double sigma, Node x) : Operator({std::move(x)}), sigmavalue(sigma) {}

    // ρ(x) = sign(x)·σ²x² / (σ² + x²), in x's shape.
    Tensor Robustify(const Tensor& x) const;
    // ρ′(x) = 2|x|σ⁴ / (σ² + x²)² over the elements, row-major.
    Eigen::VectorXd PD_X_Robustify(const Tensor& x) const;
    // sign(ρ(x))·sqrt|ρ(x)| = σx / sqrt(σ² + x²).
    Tensor SignedSqrt_Robustify(const Tensor& x) const;
    // Its slope σ³ / (σ² + x²)^(3/2), which is 1 at 0.
    Eigen::VectorXd PD_X_SignedSqrt_Robustify(const Tensor& x) const;

    const double sigmavalue;

  protected:
    Tensor Caculate(const Values& values) override { return Robustify(*values[0]); }
    // diag(ρ′(x)).
    Jacobian Derivative(size_t operand, const Values& values) override;
};

}  // namespace zarvoroot::brennutility
