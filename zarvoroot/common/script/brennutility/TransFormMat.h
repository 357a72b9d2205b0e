#pragma once
// Rigid 4 by 4 transforms from K rotation vectors and K positions (each K by 3): a K by 4 by 4 tensor.
#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class TransFormMat : public Operator {
  public:
    TransFormMat(Node rotations, Node positions) : Operator({std::move(rotations), std::move(positions)}) {}

    static Eigen::Matrix4d CaculateOne(const Eigen::Vector3d& rotation, const Eigen::Vector3d& position);
    // The 16 by 3 Jacobian of one transform's entries (row-major) by its rotation vector.
    static Eigen::Matrix<double, 16, 3> Drotone(const Eigen::Vector3d& rotation);

  protected:
    Tensor Caculate(const Values& values) override;
    // By the rotations only: 16K by 3K, one 16 by 3 block per transform.
    Jacobian Derivative(size_t operand, const Values& values) override;
};

}  // namespace zarvoroot::brennutility
