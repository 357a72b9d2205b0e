#include "zarvoroot/common/script/brennutility/Add.h"

#include "zarvoroot/common/script/brennutility/elementwise.h"

namespace zarvoroot::brennutility {

Tensor Add::Caculate(const Values& values) {
    const Tensor& a = *values[0];
    const Tensor& b = *values[1];
    requireSameCount(a, b, "a sum");
    Tensor out(a.shape());
    out.flat() = a.flat() + b.flat();
    return out;
}

Jacobian Add::Derivative(size_t operand, const Values&) {
    if (operand > 1) notDifferentiated("Add", operand);
    return 1.0;
}

}  // namespace zarvoroot::brennutility
