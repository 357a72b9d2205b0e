#include "zarvoroot/common/script/brennutility/Robustifer.h"

#include <cmath>

#include "zarvoroot/common/script/brennutility/elementwise.h"

namespace zarvoroot::brennutility {

namespace {
Tensor like(const Tensor& x, const Eigen::ArrayXd& values) {
    Tensor out(x.shape());
    out.flat() = values.matrix();
    return out;
}
}  // namespace

Tensor Robustifer::Robustify(const Tensor& x) const {
    const Eigen::ArrayXd v = x.flat().array();
    const double s2 = sigmavalue * sigmavalue;
    // σ² times a ratio of at most 1, so that a large square does not overflow the product; where the
    // square itself overflows, the limit ±σ² (rather than ∞/∞).
    return like(x,
                v.square().isInf().select(v.sign() * s2, v.sign() * s2 * (v.square() / (s2 + v.square()))));
}

Eigen::VectorXd Robustifer::PD_X_Robustify(const Tensor& x) const {
    const Eigen::ArrayXd v = x.flat().array();
    const double s2 = sigmavalue * sigmavalue;
    // Where the square overflows, the limit 0 (rather than ∞/∞).
    return v.square().isInf().select(0.0, 2 * v.abs() * s2 * s2 / (s2 + v.square()).square()).matrix();
}

Tensor Robustifer::SignedSqrt_Robustify(const Tensor& x) const {
    const Eigen::ArrayXd v = x.flat().array();
    const double s = std::abs(sigmavalue);
    // Where the square overflows, the limit ±σ (rather than a finite element over an infinite root).
    return like(x, v.square().isInf().select(v.sign() * s, s * v / (s * s + v.square()).sqrt()));
}

Eigen::VectorXd Robustifer::PD_X_SignedSqrt_Robustify(const Tensor& x) const {
    const Eigen::ArrayXd v = x.flat().array();
    const double s = std::abs(sigmavalue);
    return (s * s * s / (s * s + v.square()).pow(1.5)).matrix();
}

Jacobian Robustifer::Derivative(size_t operand, const Values& values) {
    if (operand != 0) notDifferentiated("Robustifer", operand);
    return diagonal(PD_X_Robustify(*values[0]));
}

}  // namespace zarvoroot::brennutility
