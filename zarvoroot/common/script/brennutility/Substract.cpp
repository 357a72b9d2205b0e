#include "zarvoroot/common/script/brennutility/Substract.h"

#include "zarvoroot/common/script/brennutility/elementwise.h"

namespace zarvoroot::brennutility {

Tensor Substract::Caculate(const Values& values) {
    const Tensor& a = *values[0];
    const Tensor& b = *values[1];
    requireSameCount(a, b, "a difference");
    Tensor out(a.shape());
    out.flat() = a.flat() - b.flat();
    return out;
}

Jacobian Substract::Derivative(size_t operand, const Values&) {
    if (operand > 1) notDifferentiated("Substract", operand);
    return operand == 0 ? 1.0 : -1.0;
}

}  // namespace zarvoroot::brennutility
