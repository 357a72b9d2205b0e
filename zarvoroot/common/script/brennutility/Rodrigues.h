#pragma once
// The 3 by 3 rotation matrix of a rotation vector (axis times angle), and back.
#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class Rodrigues : public Operator {
  public:
    explicit Rodrigues(Node r) : Operator({std::move(r)}) {}

    // The rotation vector of an orthonormal matrix; the zero vector for the identity. Near a half turn the
    // axis is read from (R + I) / 2, where the skew part of R vanishes.
    static Eigen::Vector3d Decompose(const Eigen::Ref<const Eigen::Matrix3d>& R);

  protected:
    Tensor Caculate(const Values& values) override;
    // 9 by 3: the rotation's entries (row-major) by the vector's components, whatever is asked.
    Jacobian Derivative(size_t operand, const Values& values) override;
};

// The three components of a rotation vector.
Eigen::Vector3d rotationVector(const Tensor& r);

}  // namespace zarvoroot::brennutility
