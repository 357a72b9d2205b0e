#include "zarvoroot/common/script/brennutility/Operator.h"

#include <string>

namespace zarvoroot::brennutility {

Operator::Operator(std::vector<Node> params) : AutoTensor(NoValue{}) {
    V(std::move(params));
}

void Operator::V(std::vector<Node> params) {
    for (const Node& p : params)
        if (!p) throw TensorError("an operator needs its operands");
    paramcache = std::move(params);
    changed = true;
}

bool Operator::IsChanged() const {
    if (changed) return true;
    for (const Node& p : paramcache)
        if (p->IsChanged()) return true;
    return false;
}

Operator::Values Operator::ValueOnlyList() {
    Values values;
    values.reserve(paramcache.size());
    for (const Node& p : paramcache) values.push_back(&p->R());
    return values;
}

const Tensor& Operator::R() {
    if (IsChanged()) {
        // A failed evaluation leaves the node marked, so the next request tries again.
        changed = true;
        jacobians_.clear();
        resultcache = std::make_shared<const Tensor>(Caculate(ValueOnlyList()));
        changed = false;
    }
    return *resultcache;
}

bool Operator::HaveParam(bool r, const AutoTensor& node) const {
    for (const Node& p : paramcache)
        if (p.get() == &node) return true;
    if (!r) return false;
    for (const Node& p : paramcache)
        if (p->HaveParam(true, node)) return true;
    return false;
}

std::vector<size_t> Operator::FindDParam(const AutoTensor& leaf) const {
    std::vector<size_t> found;
    for (size_t i = 0; i < paramcache.size(); ++i)
        if (paramcache[i]->HaveParam(true, leaf)) found.push_back(i);
    return found;
}

Jacobian Operator::D2(const AutoTensor& leaf) {
    R();
    for (const auto& [l, j] : jacobians_)
        if (l == &leaf) return j;
    const std::vector<size_t> found = FindDParam(leaf);
    if (found.size() != 1)
        throw TensorError(found.empty() ? "the leaf is not below this node"
                                        : "the leaf is below more than one operand");
    const size_t i = found.front();
    Jacobian j = Derivative(i, ValueOnlyList()) * paramcache[i]->D2(leaf);
    jacobians_.emplace_back(&leaf, j);
    return j;
}

Jacobian Operator::Derivative(size_t operand, const Values&) {
    notDifferentiated("this operator", operand);
}

void Operator::notDifferentiated(const char* op, size_t operand) {
    throw TensorError(std::string(op) + " is not differentiated by its operand " +
                      std::to_string(operand + 1));
}

}  // namespace zarvoroot::brennutility
