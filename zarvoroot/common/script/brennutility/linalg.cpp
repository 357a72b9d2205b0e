/*
 * Derives determinants from matrix factorisations and leaves the Kronecker product to Eigen. Both
 * determinant functions share singularValues(), whose results are never negative, which is why the
 * sign is lost: diag(2, -3) gives 6.
 */
#include "zarvoroot/common/script/brennutility/linalg.h"

#include <Eigen/Cholesky>
#include <Eigen/SVD>
#include <unsupported/Eigen/KroneckerProduct>

#include "platform/math/Tensor.h"

namespace zarvoroot::brennutility {

namespace {
Eigen::VectorXd singularValues(const Eigen::Ref<const Eigen::MatrixXd>& m) {
    if (m.rows() != m.cols()) throw engine::TensorError("a determinant asked of a matrix that is not square");
    return Eigen::BDCSVD<Eigen::MatrixXd>(m).singularValues();
}
}  // namespace

double det(const Eigen::Ref<const Eigen::MatrixXd>& m) {
    return singularValues(m).prod();
}

Eigen::MatrixXd kron(const Eigen::Ref<const Eigen::MatrixXd>& a, const Eigen::Ref<const Eigen::MatrixXd>& b) {
    return Eigen::kroneckerProduct(a, b);
}

double logdet(const Eigen::Ref<const Eigen::MatrixXd>& m) {
    if (m.rows() != m.cols()) throw engine::TensorError("a determinant asked of a matrix that is not square");
    Eigen::LLT<Eigen::MatrixXd> llt(m);
    // With m = L·Lᵀ the determinant is the squared product of L's diagonal. For diag(4, 9) that
    // diagonal is 2, 3 and the result is 2·(log 2 + log 3) = log 36.
    if (llt.info() == Eigen::Success) return 2 * llt.matrixLLT().diagonal().array().log().sum();
    // Summing logarithms avoids the overflow or underflow that the product itself could meet.
    return singularValues(m).array().log().sum();
}

}  // namespace zarvoroot::brennutility
