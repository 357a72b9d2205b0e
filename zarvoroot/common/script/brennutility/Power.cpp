#include "zarvoroot/common/script/brennutility/Power.h"

#include "zarvoroot/common/script/brennutility/elementwise.h"

namespace zarvoroot::brennutility {

Power::Power(Node x, double n) : Operator({std::move(x)}), pow(n) {
    if (n == 1) throw TensorError("useless pow");
}

Tensor Power::Caculate(const Values& values) {
    const Tensor& x = *values[0];
    Tensor out(x.shape());
    out.flat() = x.flat().array().pow(pow);
    return out;
}

Jacobian Power::Derivative(size_t, const Values& values) {
    const auto x = values[0]->flat().array();
    if (pow == 2) return diagonal(2 * x);
    return diagonal(pow * x.pow(pow - 1));
}

}  // namespace zarvoroot::brennutility
