/*
 * Gives one number per point, the kept depth minus the current depth, and the constant Jacobian of
 * that by the current coordinates.
 */
#include "zarvoroot/common/script/brennutility/zVariations.h"

namespace zarvoroot::brennutility {

namespace {
// Both methods come through here first, because their flat indexing relies on two N by 3 tensors
// of equal shape.
Eigen::Index pointCount(const Tensor& previous, const Tensor& current) {
    if (current.dim() != 2 || current.size(1) != 3 || previous.shape() != current.shape())
        throw TensorError("previous points " + Tensor::shapeText(previous.shape()) + " and current points " +
                          Tensor::shapeText(current.shape()) + " are not both N by 3");
    return current.size(0);
}
}  // namespace

Tensor zVariations::Caculate(const Values& values) {
    const Tensor& current = *values[0];
    const Eigen::Index n = pointCount(*lastpos, current);
    Tensor out({n});
    // The depth is the third coordinate, so point 1 has it at flat index 5; going from 2.0 to 1.5
    // gives 0.5.
    for (Eigen::Index i = 0; i < n; ++i) out[i] = (*lastpos)[3 * i + 2] - current[3 * i + 2];
    return out;
}

Jacobian zVariations::Derivative(size_t, const Values& values) {
    const Eigen::Index n = pointCount(*lastpos, *values[0]);
    Eigen::MatrixXd j = Eigen::MatrixXd::Zero(n, 3 * n);
    for (Eigen::Index i = 0; i < n; ++i) j(i, 3 * i + 2) = -1;
    return j;
}

}  // namespace zarvoroot::brennutility
