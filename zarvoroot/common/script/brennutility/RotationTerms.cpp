/*
 * Computes the quantities of a rotation vector once, in the constructor, so that the rotation
 * matrix and its 9 by 3 Jacobian are built from the same terms. Up to EPSILON the axis and the
 * matrices made from it are zero, so jacobian() cannot use them there and takes the derivative at
 * 0 instead.
 */
#include "zarvoroot/common/script/brennutility/RotationTerms.h"

#include <cmath>

namespace zarvoroot::brennutility {

namespace {
// The derivative of [k]× by k(i), as a 3 by 3 matrix.
Eigen::Matrix3d crossDerivative(int i) {
    Eigen::Vector3d e = Eigen::Vector3d::Zero();
    e(i) = 1;
    Eigen::Matrix3d m;
    m << 0, -e(2), e(1), e(2), 0, -e(0), -e(1), e(0), 0;
    return m;
}

Eigen::Matrix<double, 9, 1> entries(const Eigen::Matrix3d& m) {
    Eigen::Matrix<double, 9, 1> out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out(3 * r + c) = m(r, c);
    return out;
}
}  // namespace

RotationTerms::RotationTerms(const Eigen::Vector3d& r) {
    theta = r.norm();
    // Keeps a zero angle from being divided by; the 0 then carries into k, rrt and r_x.
    itheta = theta > EPSILON ? 1 / theta : 0;
    k = r * itheta;
    c = std::cos(theta);
    s = std::sin(theta);
    c1 = 1 - c;
    rrt = k * k.transpose();
    r_x << 0, -k(2), k(1), k(2), 0, -k(0), -k(1), k(0), 0;
}

Eigen::Matrix<double, 9, 3> RotationTerms::jacobian() const {
    Eigen::Matrix<double, 9, 3> j;
    for (int i = 0; i < 3; ++i) {
        const Eigen::Matrix3d E = crossDerivative(i);
        if (small()) {
            j.col(i) = entries(E);
            continue;
        }
        // The derivative of k kᵀ by k(i).
        Eigen::Matrix3d D = Eigen::Matrix3d::Zero();
        D.row(i) += k.transpose();
        D.col(i) += k;
        const double ki = k(i);
        // Product rule over c·I + c1·k kᵀ + s·[k]×, with dθ/dr(i) = k(i) and dk/dr(i) = (e(i) -
        // k(i)·k)·itheta. For r = (0, 0, π/2) and i = 2 the r_x and E terms cancel, leaving
        // diag(-1, -1, 0).
        const Eigen::Matrix3d col = -s * ki * Eigen::Matrix3d::Identity() + (s - 2 * c1 * itheta) * ki * rrt +
                                    c1 * itheta * D + (c - s * itheta) * ki * r_x + s * itheta * E;
        j.col(i) = entries(col);
    }
    return j;
}

}  // namespace zarvoroot::brennutility
