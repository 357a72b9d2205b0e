#pragma once
// Every element of the operand raised to a fixed exponent other than 1.
#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class Power : public Operator {
  public:
    // Fails with "useless pow" for the exponent 1.
    Power(Node x, double n);

    double pow;

  protected:
    Tensor Caculate(const Values& values) override;
    // diag(n·x^(n-1)), whatever operand is asked for.
    Jacobian Derivative(size_t operand, const Values& values) override;
};

}  // namespace zarvoroot::brennutility
