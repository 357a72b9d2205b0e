/*
 * Maps each element independently, so the Jacobian is diagonal: -4 gives -2, with slope 0.5 / 2 =
 * 0.25.
 */
#include "zarvoroot/common/script/brennutility/SignedSqrt.h"

#include "zarvoroot/common/script/brennutility/elementwise.h"

namespace zarvoroot::brennutility {

Tensor SignedSqrt::Value(const Tensor& v) {
    Tensor out(v.shape());
    out.flat() = (v.flat().array().sign() * v.flat().array().abs().sqrt()).matrix();
    return out;
}

Eigen::VectorXd SignedSqrt::PD_X_SignedSqrt(const Tensor& v) {
    const Eigen::ArrayXd a = v.flat().array().abs();
    // The quotient is infinite where a is 0; select puts 0 there, which keeps an infinity out of
    // the Jacobian.
    return (a == 0).select(0.0, 0.5 / a.sqrt()).matrix();
}

Jacobian SignedSqrt::Derivative(size_t operand, const Values& values) {
    if (operand != 0) notDifferentiated("SignedSqrt", operand);
    return diagonal(PD_X_SignedSqrt(*values[0]));
}

}  // namespace zarvoroot::brennutility
