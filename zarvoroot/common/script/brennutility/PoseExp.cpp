#include "zarvoroot/common/script/brennutility/PoseExp.h"

#include "zarvoroot/common/script/brennutility/elementwise.h"

namespace zarvoroot::brennutility {

Tensor PoseExp::Caculate(const Values& values) {
    const Tensor& a = *values[0];
    const Tensor& b = *values[1];
    requireSameCount(a, b, "an exponential of a product");
    expcache = (a.flat().array() * b.flat().array()).exp();
    Tensor out(a.shape());
    out.flat() = expcache;
    return out;
}

Jacobian PoseExp::Derivative(size_t operand, const Values& values) {
    const Tensor& other = *values[operand == 0 ? 1 : 0];
    return diagonal(expcache.array() * other.flat().array());
}

}  // namespace zarvoroot::brennutility
