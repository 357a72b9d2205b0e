#include "zarvoroot/common/script/brennutility/Jacobian.h"

#include <string>

namespace zarvoroot::brennutility {

Eigen::MatrixXd Jacobian::dense(Eigen::Index n) const {
    if (!scalar_) return matrix_;
    return scale_ * Eigen::MatrixXd::Identity(n, n);
}

Jacobian operator*(const Jacobian& a, const Jacobian& b) {
    if (a.scalar_ && b.scalar_) return a.scale_ * b.scale_;
    if (a.scalar_) return Eigen::MatrixXd(a.scale_ * b.matrix_);
    if (b.scalar_) return Eigen::MatrixXd(a.matrix_ * b.scale_);
    if (a.matrix_.cols() != b.matrix_.rows())
        throw TensorError("Jacobians of " + std::to_string(a.matrix_.cols()) + " and " +
                          std::to_string(b.matrix_.rows()) + " elements do not chain");
    return Eigen::MatrixXd(a.matrix_ * b.matrix_);
}

}  // namespace zarvoroot::brennutility
