#pragma once
// Linear-algebra functions the tensor library lacks: the absolute determinant, the Kronecker product and
// the log-determinant of a positive-definite matrix.
#include <Eigen/Core>

namespace zarvoroot::brennutility {

// |det(m)|, the product of the singular values of the square matrix m.
double det(const Eigen::Ref<const Eigen::MatrixXd>& m);
// The (r1*r2) by (c1*c2) matrix whose block (i, j) is a(i, j) * b.
Eigen::MatrixXd kron(const Eigen::Ref<const Eigen::MatrixXd>& a, const Eigen::Ref<const Eigen::MatrixXd>& b);
// log det(m) of a symmetric positive-definite m, from its Cholesky factor; for any other square m the sum
// of the logarithms of its singular values (minus infinity when m is singular).
double logdet(const Eigen::Ref<const Eigen::MatrixXd>& m);

}  // namespace zarvoroot::brennutility
