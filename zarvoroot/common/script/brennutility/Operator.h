#pragma once
// The base of every operation node: operands in order, a value computed lazily from theirs and kept until
// something below changes, and the chain rule from each operator's local Jacobian. An operand is told
// apart by its position, so an operator over the same node twice still has one Jacobian per operand.
#include <utility>
#include <vector>

#include "zarvoroot/common/script/brennutility/AutoTensor.h"

namespace zarvoroot::brennutility {

class Operator : public AutoTensor {
  public:
    // The operands' values, in operand order, valid while the operands keep them.
    using Values = std::vector<const Tensor*>;

    explicit Operator(std::vector<Node> params);

    // Replaces the operands; nothing is evaluated until the next R.
    void V(std::vector<Node> params);
    const std::vector<Node>& operands() const { return paramcache; }

    // Recomputes when this node or a node below changed since the last evaluation.
    const Tensor& R() override;
    // Evaluates, then chains the local Jacobian of the one operand that leads to the leaf with that
    // operand's own; fails when no operand or more than one leads there. Kept until the next evaluation.
    Jacobian D2(const AutoTensor& leaf) override;
    bool HaveParam(bool r, const AutoTensor& node) const override;
    bool IsChanged() const override;

    // The positions of the operands that lead to the leaf.
    std::vector<size_t> FindDParam(const AutoTensor& leaf) const;
    Values ValueOnlyList();

  protected:
    // The value from the operand values.
    virtual Tensor Caculate(const Values& values) = 0;
    // The local Jacobian by the operand at `operand`; fails for an operand the operator does not
    // differentiate. Always preceded by an evaluation.
    virtual Jacobian Derivative(size_t operand, const Values& values);
    // Fails with the operator's name and the operand asked for.
    [[noreturn]] static void notDifferentiated(const char* op, size_t operand);

    std::vector<Node> paramcache;

  private:
    std::vector<std::pair<const AutoTensor*, Jacobian>> jacobians_;
};

}  // namespace zarvoroot::brennutility
