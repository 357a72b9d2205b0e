#pragma once
// Checks and diagonal Jacobians shared by the element-wise operators.
#include <string>

#include <Eigen/Core>

#include "platform/math/Tensor.h"

namespace zarvoroot::brennutility {

inline void requireSameCount(const engine::Tensor& a, const engine::Tensor& b, const char* what) {
    if (a.numel() != b.numel())
        throw engine::TensorError(std::string(what) + " of " + engine::Tensor::shapeText(a.shape()) +
                                  " and " + engine::Tensor::shapeText(b.shape()));
}

// f of the elements of a and b (as many), in the shape of a.
template <class F>
engine::Tensor combined(const engine::Tensor& a, const engine::Tensor& b, const char* what, F f) {
    requireSameCount(a, b, what);
    engine::Tensor out(a.shape());
    out.flat() = f(a.flat(), b.flat());
    return out;
}

// The square diagonal matrix of the vector.
inline Eigen::MatrixXd diagonal(const Eigen::Ref<const Eigen::VectorXd>& v) {
    return v.asDiagonal();
}

}  // namespace zarvoroot::brennutility
