#pragma once
// The element-wise difference of two operands of as many elements, in the shape of the first.
#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class Substract : public Operator {
  public:
    Substract(Node a, Node b) : Operator({std::move(a), std::move(b)}) {}

  protected:
    Tensor Caculate(const Values& values) override;
    Jacobian Derivative(size_t operand, const Values& values) override;
};

}  // namespace zarvoroot::brennutility
