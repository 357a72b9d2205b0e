#pragma once
// A Jacobian of an expression node: one row per element of the node's value and one column per element of
// the operand, both in row-major order. A plain number s stands for s times the identity, where value and
// operand correspond element for element (a leaf by itself is the number 1).
#include <Eigen/Core>

#include "platform/math/Tensor.h"

namespace zarvoroot::brennutility {

using engine::Tensor;
using engine::TensorError;

class Jacobian {
  public:
    Jacobian(double scale) : scale_(scale) {}  // NOLINT: the plain numbers 1 and -1 are Jacobians
    Jacobian(Eigen::MatrixXd m) : matrix_(std::move(m)), scalar_(false) {}  // NOLINT

    bool isScalar() const { return scalar_; }
    double scale() const { return scale_; }
    const Eigen::MatrixXd& matrix() const { return matrix_; }
    // The matrix; a number becomes that multiple of the identity of size n.
    Eigen::MatrixXd dense(Eigen::Index n) const;

    // The chain rule's product: numbers multiply, a number scales a matrix, matrices multiply.
    friend Jacobian operator*(const Jacobian& a, const Jacobian& b);

  private:
    Eigen::MatrixXd matrix_;
    double scale_ = 1;
    bool scalar_ = true;
};

}  // namespace zarvoroot::brennutility
