#pragma once
// The product of two operands: matrix by matrix, matrix by vector, the dot product of two vectors, or a
// number scaling a tensor. For the Jacobians the left operand is read as a matrix A (a vector as one row,
// more dimensions merged into rows before the last) and the right one as B (a vector as one column, more
// dimensions merged into columns after the first).
#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class Multiply : public Operator {
  public:
    Multiply(Node a, Node b) : Operator({std::move(a), std::move(b)}) {}

    static Tensor product(const Tensor& a, const Tensor& b);
    // The Jacobian of A·B by A, I(m) ⊗ Bᵀ, and by B, A ⊗ I(p) (A itself for a vector B), for A of m
    // rows and B of p columns.
    static Eigen::MatrixXd byLeft(const Eigen::Ref<const Eigen::MatrixXd>& A,
                                  const Eigen::Ref<const Eigen::MatrixXd>& B);
    static Eigen::MatrixXd byRight(const Eigen::Ref<const Eigen::MatrixXd>& A,
                                   const Eigen::Ref<const Eigen::MatrixXd>& B);

  protected:
    Tensor Caculate(const Values& values) override;
    Jacobian Derivative(size_t operand, const Values& values) override;
};

}  // namespace zarvoroot::brennutility
