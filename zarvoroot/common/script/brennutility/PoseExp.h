#pragma once
// exp(a ⊙ b) element by element, for two rows of as many elements.
#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class PoseExp : public Operator {
  public:
    PoseExp(Node a, Node b) : Operator({std::move(a), std::move(b)}) {}

  protected:
    Tensor Caculate(const Values& values) override;
    // diag(exp(a ⊙ b) ⊙ b) by a; diag(exp(a ⊙ b) ⊙ a) for any other request.
    Jacobian Derivative(size_t operand, const Values& values) override;

  private:
    Eigen::VectorXd expcache;
};

}  // namespace zarvoroot::brennutility
