#pragma once
// How much the depth of each of N points decreased against their previous positions (both N by 3): the
// previous positions are taken once, at construction, and kept.
#include <memory>

#include "zarvoroot/common/script/brennutility/Operator.h"

namespace zarvoroot::brennutility {

class zVariations : public Operator {
  public:
    zVariations(const Node& previous, Node current)
        : Operator({std::move(current)}), lastpos(previous->shared()) {}

  protected:
    Tensor Caculate(const Values& values) override;
    // N by 3N: -1 at the depth of each point.
    Jacobian Derivative(size_t operand, const Values& values) override;

  private:
    std::shared_ptr<const Tensor> lastpos;
};

}  // namespace zarvoroot::brennutility
