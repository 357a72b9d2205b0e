#pragma once
// The terms of a rotation vector r that the rotation operators share: θ = |r|, the unit axis k (zero at
// angles up to EPSILON), cos, sin, k kᵀ and the cross-product matrix [k]×.
#include <Eigen/Core>

namespace zarvoroot::brennutility {

struct RotationTerms {
    static constexpr double EPSILON = 1e-5;

    explicit RotationTerms(const Eigen::Vector3d& r);

    // c·I + c1·k kᵀ + s·[k]×; at small angles, where k is zero, that is c·I.
    Eigen::Matrix3d rotation() const { return c * Eigen::Matrix3d::Identity() + c1 * rrt + s * r_x; }
    // The derivative of the rotation's nine entries (row-major) by the three components of r; at small
    // angles the derivative at 0, which is that of [r]×.
    Eigen::Matrix<double, 9, 3> jacobian() const;
    bool small() const { return theta <= EPSILON; }

    double theta, itheta, c, s, c1;
    Eigen::Vector3d k;
    Eigen::Matrix3d rrt, r_x;
};

}  // namespace zarvoroot::brennutility
