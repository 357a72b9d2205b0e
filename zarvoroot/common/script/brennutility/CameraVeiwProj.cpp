/*
 * Projects camera-space points to the image and differentiates the result by the points. Proj
 * stores its input, and Derivative reads that stored copy, so a node has to be evaluated before it
 * is differentiated.
 */
#include "zarvoroot/common/script/brennutility/CameraVeiwProj.h"

namespace zarvoroot::brennutility {

namespace {
Eigen::Matrix3d intrinsics(double fx, double fy, double cx, double cy) {
    Eigen::Matrix3d m;
    // The centre sits in the last row because points are rows: (x, y, z) times this matrix gives
    // (fx·x + cx·z, fy·y + cy·z, z), and dividing by z yields the image point.
    m << fx, 0, 0, 0, fy, 0, cx, cy, 1;
    return m;
}

Eigen::Map<const engine::RowMatrix> pointRows(const Tensor& points) {
    if (points.dim() != 2 || points.size(1) != 3)
        throw TensorError("points of shape " + Tensor::shapeText(points.shape()) + " are not N by 3");
    return points.matrix();
}
}  // namespace

CameraVeiwProj::CameraVeiwProj(double fx, double fy, double cx, double cy, Node points)
    : Operator({std::move(points)}),
      fx(fx),
      fy(fy),
      cx(cx),
      cy(cy),
      intrinsicMat(intrinsics(fx, fy, cx, cy)) {}

Tensor CameraVeiwProj::Proj(const Tensor& points3d) {
    const auto P = pointRows(points3d);
    input3d = points3d;
    const engine::RowMatrix image = P * intrinsicMat;
    Tensor out({P.rows(), 2});
    for (Eigen::Index i = 0; i < P.rows(); ++i) {
        out[2 * i] = image(i, 0) / image(i, 2);
        out[2 * i + 1] = image(i, 1) / image(i, 2);
    }
    return out;
}

Eigen::MatrixXd CameraVeiwProj::DXYZ_Proj(const Tensor* points3d) const {
    const auto P = pointRows(points3d ? *points3d : input3d);
    const Eigen::Index n = P.rows();
    Eigen::MatrixXd j = Eigen::MatrixXd::Zero(2 * n, 3 * n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const double x = P(i, 0), y = P(i, 1), z = P(i, 2);
        // An image point depends on its own 3D point alone, so the other blocks stay zero. With fx
        // = 100, x = 1 and z = 2 this row holds 50 and -25.
        j(2 * i, 3 * i) = fx / z;
        j(2 * i, 3 * i + 2) = -fx * x / (z * z);
        j(2 * i + 1, 3 * i + 1) = fy / z;
        j(2 * i + 1, 3 * i + 2) = -fy * y / (z * z);
    }
    return j;
}

Jacobian CameraVeiwProj::Derivative(size_t operand, const Values&) {
    if (operand != 0) notDifferentiated("CameraVeiwProj", operand);
    return DXYZ_Proj();
}

}  // namespace zarvoroot::brennutility
