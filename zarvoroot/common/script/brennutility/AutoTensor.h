#pragma once
// The leaf of a tensor expression tree and the base of every node: a value with a change mark, the Jacobian
// of a node by a leaf through the chain rule, and the symbols that build sums, differences, products and
// powers of nodes.
#include <memory>
#include <string>

#include "zarvoroot/common/script/brennutility/Jacobian.h"

namespace zarvoroot::brennutility {

class AutoTensor {
  public:
    // A leaf holding a tensor without dimensions.
    AutoTensor() : AutoTensor(Tensor()) {}
    explicit AutoTensor(Tensor value) { V(std::move(value)); }
    // The leaf shares the tensor's storage.
    explicit AutoTensor(std::shared_ptr<const Tensor> value) { V(std::move(value)); }
    virtual ~AutoTensor() = default;
    AutoTensor(const AutoTensor&) = delete;
    AutoTensor& operator=(const AutoTensor&) = delete;

    // Stores a value and marks the leaf changed.
    void V(Tensor value) { V(std::make_shared<const Tensor>(std::move(value))); }
    void V(std::shared_ptr<const Tensor> value);
    void VFromBrenn(const Tensor& value) { V(Tensor(value)); }

    // The value, brought up to date; clears the change mark.
    virtual const Tensor& R();
    // The value's storage, shared (brought up to date as by R).
    std::shared_ptr<const Tensor> shared();

    // The Jacobian of this node's value by the leaf; a leaf answers 1 whatever is asked.
    virtual Jacobian D2(const AutoTensor& leaf);
    // Whether `node` is this very leaf; an operator also looks below its operands when `r` is set.
    virtual bool HaveParam(bool r, const AutoTensor& node) const;
    virtual bool IsChanged() const { return changed; }

    // The value's text form (reads it as R does).
    std::string text();

  protected:
    // An operation node, whose value is empty until its first evaluation.
    struct NoValue {};
    explicit AutoTensor(NoValue) {}

    std::shared_ptr<const Tensor> resultcache;
    bool changed = true;
};

using Node = std::shared_ptr<AutoTensor>;

inline Node leaf(Tensor value) {
    return std::make_shared<AutoTensor>(std::move(value));
}

// Add, Substract, Multiply and Power nodes over the operands, the left-hand one first.
Node operator+(const Node& a, const Node& b);
Node operator-(const Node& a, const Node& b);
Node operator*(const Node& a, const Node& b);
Node operator^(const Node& x, double n);

}  // namespace zarvoroot::brennutility
