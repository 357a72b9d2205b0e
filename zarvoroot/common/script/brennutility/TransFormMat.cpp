/*
 * Builds each transform from one row of rotations and the same row of positions, independently of
 * the other rows. That independence makes the Jacobian block diagonal, and RotationTerms supplies
 * both the rotation and its derivative, so the two share one small-angle rule.
 */
#include "zarvoroot/common/script/brennutility/TransFormMat.h"

#include "zarvoroot/common/script/brennutility/RotationTerms.h"

namespace zarvoroot::brennutility {

namespace {
// Both Caculate and Derivative call this before touching the rows, since their fixed-size blocks
// assume three columns and equal row counts.
Eigen::Index transformCount(const Operator::Values& values) {
    const Tensor& r = *values[0];
    const Tensor& p = *values[1];
    if (r.dim() != 2 || r.size(1) != 3 || p.shape() != r.shape())
        throw TensorError("rotations " + Tensor::shapeText(r.shape()) + " and positions " +
                          Tensor::shapeText(p.shape()) + " are not both K by 3");
    return r.size(0);
}
}  // namespace

Eigen::Matrix4d TransFormMat::CaculateOne(const Eigen::Vector3d& rotation, const Eigen::Vector3d& position) {
    // Starting from the identity supplies the bottom row 0, 0, 0, 1.
    Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
    m.topLeftCorner<3, 3>() = RotationTerms(rotation).rotation();
    m.topRightCorner<3, 1>() = position;
    return m;
}

Eigen::Matrix<double, 16, 3> TransFormMat::Drotone(const Eigen::Vector3d& rotation) {
    const Eigen::Matrix<double, 9, 3> r = RotationTerms(rotation).jacobian();
    Eigen::Matrix<double, 16, 3> block = Eigen::Matrix<double, 16, 3>::Zero();
    // Moves the rows from a 3-wide to a 4-wide row-major layout: rotation entry (1, 2) goes from
    // row 5 to row 6. The rows of the translation and of the constant bottom row stay zero, as
    // neither depends on the rotation.
    for (int row = 0; row < 3; ++row) block.middleRows<3>(4 * row) = r.middleRows<3>(3 * row);
    return block;
}

Tensor TransFormMat::Caculate(const Values& values) {
    const Eigen::Index k = transformCount(values);
    const auto R = values[0]->matrix();
    const auto P = values[1]->matrix();
    Tensor out({k, 4, 4});
    // Matrix4d is column-major while the tensor is row-major; assigning through the row-major map
    // reorders the entries.
    for (Eigen::Index i = 0; i < k; ++i)
        Eigen::Map<Eigen::Matrix<double, 4, 4, Eigen::RowMajor>>(out.data() + 16 * i) =
            CaculateOne(R.row(i).transpose(), P.row(i).transpose());
    return out;
}

Jacobian TransFormMat::Derivative(size_t operand, const Values& values) {
    if (operand != 0) notDifferentiated("TransFormMat", operand);
    const Eigen::Index k = transformCount(values);
    const auto R = values[0]->matrix();
    Eigen::MatrixXd j = Eigen::MatrixXd::Zero(16 * k, 3 * k);
    // Transform i depends on rotation i alone, so for i = 1 the block covers rows 16 to 31 and
    // columns 3 to 5.
    for (Eigen::Index i = 0; i < k; ++i) j.block<16, 3>(16 * i, 3 * i) = Drotone(R.row(i).transpose());
    return j;
}

}  // namespace zarvoroot::brennutility
