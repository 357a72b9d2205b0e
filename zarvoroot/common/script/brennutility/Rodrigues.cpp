#include "zarvoroot/common/script/brennutility/Rodrigues.h"

#include <algorithm>
#include <cmath>

#include "zarvoroot/common/script/brennutility/RotationTerms.h"

namespace zarvoroot::brennutility {

Eigen::Vector3d rotationVector(const Tensor& r) {
    if (r.numel() != 3) throw TensorError("a rotation vector of shape " + Tensor::shapeText(r.shape()));
    return r.flat();
}

Tensor Rodrigues::Caculate(const Values& values) {
    const RotationTerms t(rotationVector(*values[0]));
    return Tensor::fromMatrix(t.small() ? Eigen::Matrix3d::Identity() : t.rotation());
}

Jacobian Rodrigues::Derivative(size_t, const Values& values) {
    return Eigen::MatrixXd(RotationTerms(rotationVector(*values[0])).jacobian());
}

Eigen::Vector3d Rodrigues::Decompose(const Eigen::Ref<const Eigen::Matrix3d>& R) {
    const Eigen::Vector3d a(R(2, 1) - R(1, 2), R(0, 2) - R(2, 0), R(1, 0) - R(0, 1));
    const double cosine = std::clamp((R.trace() - 1) * 0.5, -1.0, 1.0);
    const double angle = std::acos(cosine);
    // Below this cosine sin θ is small enough that the skew part loses the axis to rounding.
    constexpr double nearHalfTurn = -0.99;
    if (cosine > nearHalfTurn) {
        const double n = a.norm();
        return n == 0 ? Eigen::Vector3d::Zero() : Eigen::Vector3d(a / n * angle);
    }
    // (R + I) / 2 - (1 + c) / 2 · I = (1 - c) / 2 · k kᵀ (R taken by its symmetric part): its largest
    // column is a multiple of the axis.
    const Eigen::Matrix3d kkt = (R + R.transpose()) * 0.25 - cosine * 0.5 * Eigen::Matrix3d::Identity();
    Eigen::Index col;
    kkt.diagonal().maxCoeff(&col);
    Eigen::Vector3d axis = kkt.col(col).normalized();
    if (axis.dot(a) < 0) axis = -axis;
    return axis * angle;
}

}  // namespace zarvoroot::brennutility
