/*
 * Implements the leaf's value, change mark and scalar Jacobian of 1, and the symbols that build
 * operator nodes over shared operands.
 */
#include "zarvoroot/common/script/brennutility/AutoTensor.h"

#include "zarvoroot/common/script/brennutility/Add.h"
#include "zarvoroot/common/script/brennutility/Multiply.h"
#include "zarvoroot/common/script/brennutility/Power.h"
#include "zarvoroot/common/script/brennutility/Substract.h"

namespace zarvoroot::brennutility {

void AutoTensor::V(std::shared_ptr<const Tensor> value) {
    if (!value) throw TensorError("a leaf needs a value");
    // The pointer is replaced and the old tensor left untouched, so whoever took it through
    // shared() keeps the earlier value.
    resultcache = std::move(value);
    changed = true;
}

const Tensor& AutoTensor::R() {
    changed = false;
    return *resultcache;
}

std::shared_ptr<const Tensor> AutoTensor::shared() {
    // R is virtual, so a derived node can refresh resultcache before it is handed out.
    R();
    return resultcache;
}

Jacobian AutoTensor::D2(const AutoTensor&) {
    return 1.0;
}

bool AutoTensor::HaveParam(bool, const AutoTensor& node) const {
    // Compares identity: two leaves of equal value are different parameters.
    return &node == this;
}

std::string AutoTensor::text() {
    return R().text();
}

Node operator+(const Node& a, const Node& b) {
    return std::make_shared<Add>(a, b);
}
Node operator-(const Node& a, const Node& b) {
    return std::make_shared<Substract>(a, b);
}
Node operator*(const Node& a, const Node& b) {
    return std::make_shared<Multiply>(a, b);
}
Node operator^(const Node& x, double n) {
    return std::make_shared<Power>(x, n);
}

}  // namespace zarvoroot::brennutility
