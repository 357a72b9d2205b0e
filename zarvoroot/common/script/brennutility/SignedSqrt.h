#pragma once
// sign(v)·sqrt|v| of every element of the operand.
#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class SignedSqrt : public Operator {
  public:
    explicit SignedSqrt(Node x) : Operator({std::move(x)}) {}

    static Tensor Value(const Tensor& v);
    // 1 / (2·sqrt|v|) over the elements, row-major; 0 where v is 0, whose slope is infinite.
    static Eigen::VectorXd PD_X_SignedSqrt(const Tensor& v);

  protected:
    Tensor Caculate(const Values& values) override { return Value(*values[0]); }
    Jacobian Derivative(size_t operand, const Values& values) override;
};

}  // namespace zarvoroot::brennutility
